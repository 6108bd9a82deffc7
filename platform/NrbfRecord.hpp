#pragma once

// One object of a class with primitive members in the .NET remoting binary format: the layout
// of the ball game's saved-state file. The reader accepts exactly that shape (a header, one
// library, one class-with-members-and-types record, its values, the message end) and nothing
// else, and never allocates from a length it has not checked against the input.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform::nrbf {

// The primitive types a member may have; the numbers are the format's own.
enum class PrimitiveType : std::uint8_t { Boolean = 1, Int32 = 8 };

struct Member {
    std::string name;
    PrimitiveType type = PrimitiveType::Int32;
    std::int32_t value = 0; // a Boolean is 0 or 1
};

struct ClassRecord {
    std::string libraryName;
    std::string className;
    std::vector<Member> members;
};

// Limits past which a file is refused rather than trusted.
inline constexpr std::size_t kMaxMembers = 4096;
inline constexpr std::size_t kMaxNameBytes = 1024;

std::vector<std::uint8_t> encode(const ClassRecord& record);

// The record, or nothing with the reason in `error`.
std::optional<ClassRecord> decode(std::span<const std::uint8_t> bytes,
                                  std::string* error = nullptr);

} // namespace platform::nrbf

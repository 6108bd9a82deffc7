/*
 * Writes one record of Boolean and Int32 members as a byte stream and reads such a stream back.
 * encode appends the fields through Writer; decode takes them in the same order through Reader, so
 * a change of layout on one side needs the same change on the other. Reader keeps its first error,
 * after which its reads return zero or an empty string without moving on. decode can thus read
 * several fields in a row, but must ask failed() before it judges a value or uses one as a size.
 */
#include "platform/NrbfRecord.hpp"

namespace platform::nrbf {

namespace {

enum RecordType : std::uint8_t {
    kSerializedStreamHeader = 0,
    kClassWithMembersAndTypes = 5,
    kMessageEnd = 11,
    kBinaryLibrary = 12,
};

constexpr std::uint8_t kBinaryTypePrimitive = 0;
// decode compares ids only with each other: the class record must repeat the root id from the
// header and the id from the library record. Other numbers than these are accepted if they agree.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kHeaderId = -1;
constexpr std::int32_t kLibraryId = 2;

class Writer {
public:
    void byte(std::uint8_t value) { out_.push_back(value); }
    // Lowest byte first: 258 is written as 02 01 00 00. The unsigned copy keeps the sign out of
    // the shifts, so -1 gives four FF bytes.
    void int32(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) {
            out_.push_back(static_cast<std::uint8_t>(bits >> shift));
        }
    }
    // Length as 7-bit groups, low group first, high bit set while more follow.
    void string(const std::string& text) {
        auto length = static_cast<std::uint32_t>(text.size());
        // The test comes last so that an empty text still writes its single zero length byte. A
        // length of 300 gives AC 02: the low seven bits 2C with the high bit set, then 300 >> 7 =
        // 2.
        do {
            std::uint8_t group = length & 0x7F;
            length >>= 7;
            if (length != 0) {
                group |= 0x80;
            }
            out_.push_back(group);
        } while (length != 0);
        out_.insert(out_.end(), text.begin(), text.end());
    }
    std::vector<std::uint8_t> take() { return std::move(out_); }

private:
    std::vector<std::uint8_t> out_;
};

// A cursor over bytes it does not own, so they must outlive it. `at_` moves only after need() has
// agreed, and so never passes the end.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    bool atEnd() const { return at_ == bytes_.size(); }

    std::uint8_t byte() {
        if (!need(1)) {
            return 0;
        }
        return bytes_[at_++];
    }
    std::int32_t int32() {
        if (!need(4)) {
            return 0;
        }
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) {
            bits |= static_cast<std::uint32_t>(bytes_[at_++]) << (8 * i);
        }
        return static_cast<std::int32_t>(bits);
    }
    std::string string(const char* what) {
        std::uint32_t length = 0;
        for (int group = 0;; ++group) {
            // Five groups already cover 32 bits; a sixth would shift by 35, more than the width of
            // `length`.
            if (group == 5) {
                fail(std::string("length of ") + what + " is malformed");
                return {};
            }
            const std::uint8_t b = byte();
            if (failed()) {
                return {};
            }
            length |= static_cast<std::uint32_t>(b & 0x7F) << (7 * group);
            if ((b & 0x80) == 0) {
                break;
            }
        }
        if (length > kMaxNameBytes) {
            fail(std::string(what) + " is longer than " + std::to_string(kMaxNameBytes) + " bytes");
            return {};
        }
        if (!need(length)) {
            return {};
        }
        std::string text(reinterpret_cast<const char*>(bytes_.data() + at_), length);
        at_ += length;
        return text;
    }
    void expect(std::uint8_t wanted, const char* what) {
        const std::uint8_t got = byte();
        if (!failed() && got != wanted) {
            fail(std::string("expected ") + what + ", found record type " + std::to_string(got));
        }
    }
    // The first failure wins, since later ones may only follow from it. The position is appended,
    // so the text is never empty and failed() holds.
    void fail(std::string why) {
        if (error_.empty()) {
            error_ = std::move(why) + " (at byte " + std::to_string(at_) + ")";
        }
    }

private:
    bool need(std::size_t count) {
        if (failed()) {
            return false;
        }
        // Subtracting avoids a sum that could wrap, and cannot go below zero since `at_` never
        // passes the end. With 2 bytes left, int32() fails here and reads neither.
        if (count > bytes_.size() - at_) {
            fail("unexpected end of file");
            return false;
        }
        return true;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    std::string error_;
};

bool knownType(std::uint8_t type) {
    return type == static_cast<std::uint8_t>(PrimitiveType::Boolean) ||
           type == static_cast<std::uint8_t>(PrimitiveType::Int32);
}

} // namespace

std::vector<std::uint8_t> encode(const ClassRecord& record) {
    Writer out;
    out.byte(kSerializedStreamHeader);
    out.int32(kRootId);
    out.int32(kHeaderId);
    out.int32(1); // major version
    out.int32(0); // minor version

    out.byte(kBinaryLibrary);
    out.int32(kLibraryId);
    out.string(record.libraryName);

    out.byte(kClassWithMembersAndTypes);
    out.int32(kRootId);
    out.string(record.className);
    out.int32(static_cast<std::int32_t>(record.members.size()));
    for (const Member& member : record.members) {
        out.string(member.name);
    }
    // The layout groups by kind, not by member: all names, then a binary type for each, then a
    // primitive type for each, and the values after the library id.
    for (std::size_t i = 0; i < record.members.size(); ++i) {
        out.byte(kBinaryTypePrimitive);
    }
    for (const Member& member : record.members) {
        out.byte(static_cast<std::uint8_t>(member.type));
    }
    out.int32(kLibraryId);

    for (const Member& member : record.members) {
        // A Boolean takes one byte and an Int32 four. Any non-zero Boolean becomes 1, as decode
        // refuses greater values.
        if (member.type == PrimitiveType::Boolean) {
            out.byte(member.value != 0 ? 1 : 0);
        } else {
            out.int32(member.value);
        }
    }
    out.byte(kMessageEnd);
    return out.take();
}

std::optional<ClassRecord> decode(std::span<const std::uint8_t> bytes, std::string* error) {
    Reader in(bytes);
    ClassRecord record;
    auto refuse = [&]() -> std::optional<ClassRecord> {
        if (error) {
            *error = in.error();
        }
        return std::nullopt;
    };

    in.expect(kSerializedStreamHeader, "the stream header");
    const std::int32_t rootId = in.int32();
    in.int32(); // header id: not used by a single-object stream
    const std::int32_t major = in.int32();
    const std::int32_t minor = in.int32();
    if (!in.failed() && (major != 1 || minor != 0)) {
        in.fail("unsupported format version " + std::to_string(major) + "." +
                std::to_string(minor));
    }

    in.expect(kBinaryLibrary, "a library record");
    const std::int32_t libraryId = in.int32();
    record.libraryName = in.string("the library name");

    in.expect(kClassWithMembersAndTypes, "a class record");
    const std::int32_t objectId = in.int32();
    if (!in.failed() && objectId != rootId) {
        in.fail("the class record is not the root object");
    }
    record.className = in.string("the class name");
    const std::int32_t count = in.int32();
    if (!in.failed() && (count < 0 || static_cast<std::size_t>(count) > kMaxMembers)) {
        in.fail("member count " + std::to_string(count) + " is out of range");
    }
    // `count` sizes the vector below, so a failed or out-of-range one must stop here; a later
    // check would come after the resize.
    if (in.failed()) {
        return refuse();
    }
    // Every member takes at least a name length, a binary type, a primitive type and one value
    // byte: a count the input cannot hold is refused before anything is reserved.
    if (static_cast<std::size_t>(count) * 4 > bytes.size()) {
        in.fail("member count " + std::to_string(count) + " does not fit the file");
        return refuse();
    }
    record.members.resize(static_cast<std::size_t>(count));
    // Has no early exit, but after a failure each further read returns at once with an empty name.
    for (Member& member : record.members) {
        member.name = in.string("a member name");
    }
    for (std::size_t i = 0; i < record.members.size() && !in.failed(); ++i) {
        const std::uint8_t binaryType = in.byte();
        if (!in.failed() && binaryType != kBinaryTypePrimitive) {
            in.fail("member " + record.members[i].name + " is not a primitive");
        }
    }
    for (std::size_t i = 0; i < record.members.size() && !in.failed(); ++i) {
        const std::uint8_t type = in.byte();
        if (!in.failed() && !knownType(type)) {
            in.fail("member " + record.members[i].name + " has primitive type " +
                    std::to_string(type));
        }
        // Also stores an unknown type, but the failure just recorded ends this loop and keeps the
        // value loop from running.
        record.members[i].type = static_cast<PrimitiveType>(type);
    }
    const std::int32_t classLibrary = in.int32();
    if (!in.failed() && classLibrary != libraryId) {
        in.fail("the class names library " + std::to_string(classLibrary) + ", not " +
                std::to_string(libraryId));
    }
    for (std::size_t i = 0; i < record.members.size() && !in.failed(); ++i) {
        Member& member = record.members[i];
        if (member.type == PrimitiveType::Boolean) {
            const std::uint8_t value = in.byte();
            if (!in.failed() && value > 1) {
                in.fail("member " + member.name + " holds " + std::to_string(value) +
                        ", not a Boolean");
            }
            member.value = value;
        } else {
            member.value = in.int32();
        }
    }
    in.expect(kMessageEnd, "the message end");
    // The message end must be the last byte, so two streams joined together are refused.
    if (!in.failed() && !in.atEnd()) {
        in.fail("data after the message end");
    }
    if (in.failed()) {
        return refuse();
    }
    return record;
}

} // namespace platform::nrbf

#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::audio {

// A fixed ring of bytes between one writing thread and one reading thread, without locks: the
// writer only moves `written_`, the reader only `read_`.
class ByteRing {
public:
    explicit ByteRing(std::size_t capacity) : bytes_(capacity) {}

    std::size_t capacity() const { return bytes_.size(); }
    // Either thread; exact for the one calling it, a lower bound of the other side's view.
    std::size_t size() const {
        return static_cast<std::size_t>(written_.load(std::memory_order_acquire) -
                                        read_.load(std::memory_order_acquire));
    }
    std::size_t room() const { return capacity() - size(); }

    // Writer: copies as much of `data` as there is room for; returns how much.
    std::size_t write(const std::uint8_t* data, std::size_t length);
    // Reader: copies up to `length` bytes out; returns how many.
    std::size_t read(std::uint8_t* out, std::size_t length);

private:
    std::vector<std::uint8_t> bytes_;
    std::atomic<std::uint64_t> written_{0};
    std::atomic<std::uint64_t> read_{0};
};

} // namespace engine::audio

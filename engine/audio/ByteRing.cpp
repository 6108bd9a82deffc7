/*
 * Copies bytes in and out of the ring in at most two pieces. The two counters only grow; their
 * difference is the number of bytes held, and each modulo the capacity is a place in the buffer.
 */
#include "engine/audio/ByteRing.hpp"

#include <algorithm>
#include <cstring>

namespace engine::audio {

std::size_t ByteRing::write(const std::uint8_t* data, std::size_t length) {
    const std::uint64_t written = written_.load(std::memory_order_relaxed);
    // Pairs with the release in read(), so the reader has finished copying out the bytes whose
    // room is reused here.
    const std::uint64_t read = read_.load(std::memory_order_acquire);
    const std::size_t n = std::min(length, capacity() - static_cast<std::size_t>(written - read));
    const std::size_t at = static_cast<std::size_t>(written % capacity());
    // With capacity 8, written 6, read 3 and length 6, there is room for 5: 2 go at index 6 and 3
    // at index 0.
    const std::size_t first = std::min(n, capacity() - at);
    std::memcpy(bytes_.data() + at, data, first);
    std::memcpy(bytes_.data(), data + first, n - first);
    // Stored after the copies, so the reader never sees a count that covers bytes not yet in
    // place.
    written_.store(written + n, std::memory_order_release);
    return n;
}

std::size_t ByteRing::read(std::uint8_t* out, std::size_t length) {
    const std::uint64_t read = read_.load(std::memory_order_relaxed);
    const std::uint64_t written = written_.load(std::memory_order_acquire);
    const std::size_t n = std::min(length, static_cast<std::size_t>(written - read));
    const std::size_t at = static_cast<std::size_t>(read % capacity());
    const std::size_t first = std::min(n, capacity() - at);
    std::memcpy(out, bytes_.data() + at, first);
    std::memcpy(out + first, bytes_.data(), n - first);
    read_.store(read + n, std::memory_order_release);
    return n;
}

} // namespace engine::audio

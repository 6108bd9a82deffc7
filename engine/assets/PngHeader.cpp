/*
 * Reads the first 24 bytes of a stream, restores its position and takes the picture size from them
 * if they hold the expected signature and IHDR chunk.
 */
#include "engine/assets/PngHeader.hpp"

#include <array>
#include <cstdint>
#include <cstring>

namespace engine::assets {

namespace {

constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t bigEndian(const unsigned char* bytes) {
    // Most significant byte first: 00 00 01 2C gives 256 + 44 = 300.
    return (static_cast<std::uint32_t>(bytes[0]) << 24) |
           (static_cast<std::uint32_t>(bytes[1]) << 16) |
           (static_cast<std::uint32_t>(bytes[2]) << 8) | static_cast<std::uint32_t>(bytes[3]);
}

} // namespace

std::optional<PictureSize> readPngSize(SDL_RWops& stream) {
    const Sint64 start = SDL_RWtell(&stream);
    // Signature, then the first chunk: its length (13), "IHDR", width and height.
    std::array<unsigned char, 24> head{};
    const std::size_t got = SDL_RWread(&stream, head.data(), 1, head.size());
    // Done before the checks, so a rejected stream is put back too; a negative start means the
    // position is unknown and there is nothing to return to.
    if (start >= 0) {
        SDL_RWseek(&stream, start, RW_SEEK_SET);
    }
    if (got != head.size() || std::memcmp(head.data(), kSignature.data(), kSignature.size()) != 0 ||
        bigEndian(&head[8]) != 13 || std::memcmp(&head[12], "IHDR", 4) != 0) {
        return std::nullopt;
    }
    // The format allows up to 2^31 - 1 a side.
    const std::uint32_t width = bigEndian(&head[16]);
    const std::uint32_t height = bigEndian(&head[20]);
    // The upper bound also keeps the casts to int below from overflowing.
    if (width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu) {
        return std::nullopt;
    }
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

} // namespace engine::assets

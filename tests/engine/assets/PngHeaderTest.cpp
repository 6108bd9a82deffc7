/*
 * Builds the first bytes of PNG files by hand and checks that the size is read from the header
 * alone. Each case goes through a memory stream, which must stand at its old position afterwards
 * whether or not a size was found.
 */
#include "engine/assets/PngHeader.hpp"

#include "engine/assets/AssetLoader.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// Most significant byte first, as PNG stores its numbers: 300 becomes 00 00 01 2C.
std::string be32(std::uint32_t value) {
    std::string out;
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>((value >> shift) & 0xFF);
    }
    return out;
}

std::string chunkHeader(const std::string& type, std::uint32_t length) {
    return be32(length) + type;
}

const std::string kSignature = "\x89PNG\r\n\x1a\n";

// Stops two bytes after the height, without checksum or pixels, so the reader has to get by with
// the start of the header.
std::string png(std::uint32_t width, std::uint32_t height) {
    return kSignature + chunkHeader("IHDR", 13) + be32(width) + be32(height) + "\x08\x06";
}

TEST(PngHeaderTest, SizeComesFromTheHeaderAndTheStreamIsPutBack) {
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<std::pair<int, int>> size;
    };
    // 0x80000000 is one more than the largest side PNG allows. The cut at 20 bytes falls after the
    // signature (8), the chunk header (8) and the width (4), so the height is missing.
    const Case cases[] = {
        {"ordinary", png(300, 120), std::make_pair(300, 120)},
        {"huge but valid", png(100000, 100000), std::make_pair(100000, 100000)},
        {"zero width", png(0, 10), std::nullopt},
        {"beyond the format", png(0x80000000u, 10), std::nullopt},
        {"cut header", png(300, 120).substr(0, 20), std::nullopt},
        {"not a PNG", std::string("\xFF\xD8\xFF\xE0") + std::string(40, '\0'), std::nullopt},
        {"first chunk not IHDR", kSignature + chunkHeader("IDAT", 13) + be32(3) + be32(3),
         std::nullopt},
    };
    for (const Case& c : cases) {
        engine::assets::RwopsPtr stream =
            engine::assets::AssetLoader::overMemory(c.bytes.data(), c.bytes.size());
        ASSERT_TRUE(stream) << c.what;
        SDL_RWseek(stream.get(), 0, RW_SEEK_SET);
        const auto size = engine::assets::readPngSize(*stream);
        EXPECT_EQ(size.has_value(), c.size.has_value()) << c.what;
        if (size && c.size) {
            EXPECT_EQ(size->width, c.size->first) << c.what;
            EXPECT_EQ(size->height, c.size->second) << c.what;
        }
        EXPECT_EQ(SDL_RWtell(stream.get()), 0) << c.what;
    }
}

} // namespace

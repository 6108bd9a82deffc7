/*
 * Checks encodeAsPng, which decodes a picture file and writes it again as an opaque PNG. Each test
 * puts a source into a temporary folder, runs it through encode() and then looks at the written
 * file, or at the error text and the absence of a file. The refusals cover bytes that are no
 * picture, a header with sides beyond the limit, and a missing source.
 */
#include "engine/render/PictureToPng.hpp"

#include "tests/testkit/ImageFiles.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the encoder with a quiet log and loader made for this one call, so no state passes between
// calls. The error text is left to the caller.
bool encode(const std::filesystem::path& source, const std::filesystem::path& file,
            std::string& error) {
    engine::Log log;
    log.setEcho(false);
    return engine::render::encodeAsPng(engine::assets::AssetLoader(log), log, source, file, error);
}

TEST(PictureToPng, JpegComesOutAsPngOfTheSameSizeAndColour) {
    testkit::TempFolder folder;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 24, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 30, 140, 220, 255));
    const auto jpeg = folder.path() / "picture.jpg";
    ASSERT_EQ(testkit::saveJpg(surface, jpeg, 95), 0) << SDL_GetError();
    SDL_FreeSurface(surface);

    const auto png = folder.path() / "shared img.png";
    std::string error;
    ASSERT_TRUE(encode(jpeg, png, error)) << error;
    // These eight bytes are the PNG signature, so a JPEG merely copied under a new name would fail
    // here.
    EXPECT_EQ(readAll(png).substr(0, 8), "\x89PNG\r\n\x1a\n");
    SDL_Surface* back = testkit::loadImage(png);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 40);
    EXPECT_EQ(back->h, 24);
    SDL_Color c{};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(back, SDL_PIXELFORMAT_RGBA32, 0);
    // Row 12, column 20 is the middle of the 40 x 24 picture; RGBA32 has four bytes per pixel in
    // the order r, g, b, a on every platform.
    const auto* p = static_cast<const Uint8*>(rgba->pixels) + 12 * rgba->pitch + 4 * 20;
    c = {p[0], p[1], p[2], p[3]};
    // JPEG is lossy even at quality 95, so the flat colour may come back a few units off.
    EXPECT_NEAR(c.r, 30, 8);
    EXPECT_NEAR(c.g, 140, 8);
    EXPECT_NEAR(c.b, 220, 8);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(back);
}

TEST(PictureToPng, TransparencyIsLaidOverWhite) {
    testkit::TempFolder folder;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    // The hidden colour is black with alpha 0. Dropping the alpha channel alone would give black,
    // so white proves that blending took place.
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
    const auto source = folder.path() / "clear.png";
    ASSERT_EQ(testkit::savePng(surface, source), 0);
    SDL_FreeSurface(surface);
    std::string error;
    const auto out = folder.path() / "out.png";
    ASSERT_TRUE(encode(source, out, error)) << error;
    SDL_Surface* loaded = testkit::loadImage(out);
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* back = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(back, nullptr);
    const auto* p = static_cast<const Uint8*>(back->pixels);
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[1], 255);
    EXPECT_EQ(p[2], 255);
    SDL_FreeSurface(back);
}

TEST(PictureToPng, WhatIsNotAPictureIsRefusedAndNothingIsWritten) {
    testkit::TempFolder folder;
    // The name ends in .png, so the refusal has to come from the content.
    const auto source = folder.path() / "notes.png";
    std::ofstream(source) << "not a picture";
    std::string error;
    const auto out = folder.path() / "out.png";
    EXPECT_FALSE(encode(source, out, error));
    EXPECT_NE(error.find("cannot decode"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(PictureToPng, AHeaderClaimingAHugePictureIsRefusedBeforeDecoding) {
    testkit::TempFolder folder;
    const auto source = folder.path() / "huge.png";
    // Only the header: a side of 65,536 pixels, no pixels behind it.
    const unsigned char header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                    'I',  'H', 'D', 'R', 0,    1,    0,    0,    0, 1, 0, 0};
    std::ofstream(source, std::ios::binary)
        .write(reinterpret_cast<const char*>(header), sizeof header);
    std::string error;
    const auto out = folder.path() / "out.png";
    // The bytes stop after width and height, each 00 01 00 00 or 65,536. A decoder would stumble
    // over the cut file; the message about the size shows that the header was judged first.
    EXPECT_FALSE(encode(source, out, error));
    EXPECT_NE(error.find("is larger than 8192 px"), std::string::npos) << error;
    EXPECT_FALSE(encode(folder.path() / "missing.png", out, error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(out));
}

} // namespace

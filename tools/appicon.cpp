// Makes the desktop icon of the program in the usual sizes: a rounded square in the party game's
// colour with a picture of the assets centred on it, drawn anew at every size so each one is
// crisp. Writes OUT/SIZExSIZE/apps/partygame.png for every size given.
//
//   appicon PICTURE.png OUT 16 32 48 64 128 256
#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The party menu's background colour, and the share of the square the picture takes.
constexpr std::uint8_t kRed = 0x5B, kGreen = 0x2A, kBlue = 0x86;
constexpr float kPictureShare = 0.72f;
// The corner radius as a share of the side: 14.08 pixels at size 64.
constexpr float kCornerShare = 0.22f;

// Coverage of a pixel by the rounded square of side `size` (anti-aliased over one pixel).
float coverage(int x, int y, int size) {
    const float radius = kCornerShare * static_cast<float>(size);
    const float half = static_cast<float>(size) * 0.5f;
    // Measures from the pixel's centre and folds the four quadrants into one, so a single corner
    // calculation serves all four.
    const float px = std::abs(static_cast<float>(x) + 0.5f - half);
    const float py = std::abs(static_cast<float>(y) + 0.5f - half);
    const float inner = half - radius;
    // Zero alongside the straight edges, so that there only the distance to the nearest side
    // counts.
    const float dx = std::max(px - inner, 0.0f);
    const float dy = std::max(py - inner, 0.0f);
    const float outside = std::sqrt(dx * dx + dy * dy) - radius;
    // At size 64 the corner pixel (0, 0) lies about 5.1 outside the curve and gets 0, while (0,
    // 32) lies 0.5 inside the edge and gets 1.
    return std::clamp(0.5f - outside, 0.0f, 1.0f);
}

// Returns an empty pointer when SDL cannot create the surface; writeIcon checks for it.
Surface background(int size) {
    Surface square(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32),
                   SDL_FreeSurface);
    if (!square) {
        return square;
    }
    auto* pixels = static_cast<std::uint8_t*>(square->pixels);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Rows are pitch bytes apart, which may be more than size * 4. RGBA32 fixes the byte
            // order as red, green, blue, alpha on every platform.
            std::uint8_t* p = pixels + y * square->pitch + x * 4;
            p[0] = kRed;
            p[1] = kGreen;
            p[2] = kBlue;
            p[3] = static_cast<std::uint8_t>(std::lround(coverage(x, y, size) * 255.0f));
        }
    }
    return square;
}

bool writeIcon(SDL_Surface& picture, int size, const std::filesystem::path& out) {
    Surface square = background(size);
    // At size 64 the picture is 46 pixels wide, which leaves a margin of 9 on each side.
    const int side = std::max(1, static_cast<int>(std::lround(kPictureShare * size)));
    Surface scaled(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32),
                   SDL_FreeSurface);
    // The whole picture is stretched onto a square, so one with other proportions changes shape.
    if (!square || !scaled ||
        SDL_SoftStretchLinear(&picture, nullptr, scaled.get(), nullptr) != 0) {
        std::cerr << "appicon: cannot scale the picture to " << size << ": " << SDL_GetError()
                  << "\n";
        return false;
    }
    // Blending lets the coloured square show through the picture's transparent parts; a plain copy
    // would overwrite it there.
    SDL_SetSurfaceBlendMode(scaled.get(), SDL_BLENDMODE_BLEND);
    SDL_Rect where{(size - side) / 2, (size - side) / 2, side, side};
    SDL_BlitSurface(scaled.get(), nullptr, square.get(), &where);
    const auto folder = out / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::error_code ec;
    // A failure here is not reported on its own; it shows up when the PNG cannot be saved.
    std::filesystem::create_directories(folder, ec);
    const auto file = folder / "partygame.png";
    if (IMG_SavePNG(square.get(), file.c_str()) != 0) {
        std::cerr << "appicon: cannot write " << file.string() << ": " << IMG_GetError() << "\n";
        return false;
    }
    return true;
}

} // namespace

// Exits with 2 for bad arguments and 1 when loading or writing fails. Every size is checked before
// the first icon is written, so a bad one leaves no partial set.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: appicon PICTURE.png OUT SIZE...\n";
        return 2;
    }
    std::vector<int> sizes;
    for (int i = 3; i < argc; ++i) {
        const std::string text = argv[i];
        int size = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
        // The number must use up the whole argument, so "32px" is refused.
        if (ec != std::errc() || end != text.data() + text.size() || size < 8 || size > 1024) {
            std::cerr << "appicon: a size is a number from 8 to 1024, not '" << text << "'\n";
            return 2;
        }
        sizes.push_back(size);
    }
    if (SDL_Init(0) != 0) {
        std::cerr << "appicon: " << SDL_GetError() << "\n";
        return 1;
    }
    Surface loaded(IMG_Load(argv[1]), SDL_FreeSurface);
    // Converted to the format of the surface it is scaled into. The check below covers both a
    // failed load and a failed conversion.
    Surface picture(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0)
                           : nullptr,
                    SDL_FreeSurface);
    if (!picture) {
        std::cerr << "appicon: cannot read " << argv[1] << ": " << IMG_GetError() << "\n";
        SDL_Quit();
        return 1;
    }
    bool ok = true;
    for (int size : sizes) {
        // writeIcon stands before the &&, so the remaining sizes are still written after one
        // fails.
        ok = writeIcon(*picture, size, argv[2]) && ok;
    }
    // The surfaces are freed by hand because their destructors would run only after SDL_Quit.
    picture.reset();
    loaded.reset();
    SDL_Quit();
    return ok ? 0 : 1;
}

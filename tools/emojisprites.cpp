// Renders emoji with Noto Color Emoji into square PNG sprites, for icons the game draws as
// pictures. Each NAME=EMOJI argument writes OUT/NAME.png in the mode of the last mode option:
//   --colour  the emoji as it is (the default);
//   --white   its white silhouette, for sprites the game tints (stars);
//   --symbol  only the light symbol drawn on a key-cap emoji (the arrow of ⬅️), in white.
//
//   emojisprites --out assets/sprites cat_general=🎲 --white star=⭐ --symbol back=⬅️
#include "engine/render/FontPaths.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Noto Color Emoji has one bitmap strike; opening it at this size gives its 128-pixel glyphs.
constexpr int kNativeSize = 109;
constexpr int kMargin = 2;
// Fainter pixels do not count towards the picture's bounds.
constexpr std::uint32_t kVisibleAlpha = 6;

enum class Mode { Colour, White, Symbol };

struct Request {
    std::string name;
    std::string emoji;
    Mode mode = Mode::Colour;
};

struct Options {
    std::filesystem::path font = engine::render::FontPaths::system().emoji;
    std::filesystem::path out = ".";
    std::vector<Request> requests;
    std::string error;
};

Options parse(int argc, char** argv) {
    Options options;
    Mode mode = Mode::Colour;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if ((arg == "--out" || arg == "--font") && i + 1 < argc) {
            (arg == "--out" ? options.out : options.font) = argv[++i];
        } else if (arg == "--colour" || arg == "--white" || arg == "--symbol") {
            mode =
                arg == "--colour" ? Mode::Colour : (arg == "--white" ? Mode::White : Mode::Symbol);
        } else if (auto eq = arg.find('=');
                   eq != std::string::npos && eq > 0 && eq + 1 < arg.size()) {
            options.requests.push_back({arg.substr(0, eq), arg.substr(eq + 1), mode});
        } else {
            options.error = "cannot read the argument '" + arg + "'";
            return options;
        }
    }
    if (options.requests.empty()) {
        options.error = "nothing to render";
    }
    return options;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

std::uint32_t* pixel(SDL_Surface& s, int x, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s.pixels) + y * s.pitch) + x;
}

// The smallest rectangle holding every pixel that is not fully transparent.
SDL_Rect opaqueBounds(SDL_Surface& s) {
    int left = s.w, top = s.h, right = -1, bottom = -1;
    for (int y = 0; y < s.h; ++y) {
        for (int x = 0; x < s.w; ++x) {
            if ((*pixel(s, x, y) >> 24) > kVisibleAlpha) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return {0, 0, 0, 0};
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

// White, keeping the coverage: light pixels stay, the rest goes (Symbol), or every pixel stays
// (White).
void whiten(SDL_Surface& s, Mode mode) {
    for (int y = 0; y < s.h; ++y) {
        for (int x = 0; x < s.w; ++x) {
            std::uint32_t p = *pixel(s, x, y);
            float alpha = static_cast<float>(p >> 24) / 255.0f;
            if (mode == Mode::Symbol) {
                // The symbol is white; the key cap and its gloss are coloured, so the weakest
                // channel tells them apart. A soft threshold keeps the symbol's edges smooth.
                auto channel = [p](int shift) { return static_cast<float>((p >> shift) & 0xFF); };
                float whiteness = std::min({channel(16), channel(8), channel(0)}) / 255.0f;
                alpha *= std::clamp((whiteness - 0.72f) / 0.2f, 0.0f, 1.0f);
            }
            auto a = static_cast<std::uint32_t>(alpha * 255.0f + 0.5f);
            *pixel(s, x, y) = (a << 24) | 0x00FFFFFFu;
        }
    }
}

// The glyph cropped to its picture and centred in a transparent square.
Surface squared(SDL_Surface& glyph, Mode mode) {
    Surface argb(SDL_ConvertSurfaceFormat(&glyph, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) {
        return nullptr;
    }
    if (mode != Mode::Colour) {
        whiten(*argb, mode);
    }
    SDL_Rect bounds = opaqueBounds(*argb);
    if (bounds.w == 0) {
        return nullptr;
    }
    int side = std::max(bounds.w, bounds.h) + 2 * kMargin;
    Surface square(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!square) {
        return nullptr;
    }
    SDL_FillRect(square.get(), nullptr, 0);
    SDL_SetSurfaceBlendMode(argb.get(), SDL_BLENDMODE_NONE);
    SDL_Rect to{(side - bounds.w) / 2, (side - bounds.h) / 2, bounds.w, bounds.h};
    SDL_BlitSurface(argb.get(), &bounds, square.get(), &to);
    return square;
}

bool render(TTF_Font& font, const Request& request, const std::filesystem::path& out) {
    SDL_Color opaque{255, 255, 255, 255};
    Surface glyph(TTF_RenderUTF8_Blended(&font, request.emoji.c_str(), opaque));
    if (!glyph) {
        std::cerr << "emojisprites: " << request.name << ": " << TTF_GetError() << "\n";
        return false;
    }
    Surface picture = squared(*glyph, request.mode);
    if (!picture) {
        std::cerr << "emojisprites: " << request.name << ": the font drew nothing\n";
        return false;
    }
    std::filesystem::path file = out / (request.name + ".png");
    if (IMG_SavePNG(picture.get(), file.string().c_str()) != 0) {
        std::cerr << "emojisprites: " << file.string() << ": " << IMG_GetError() << "\n";
        return false;
    }
    std::cout << file.string() << " " << picture->w << "x" << picture->h << "\n";
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options options = parse(argc, argv);
    if (!options.error.empty()) {
        std::cerr << "emojisprites: " << options.error << "\n"
                  << "usage: emojisprites [--font FILE] [--out DIR] [--colour|--white|--symbol] "
                     "NAME=EMOJI ...\n";
        return 2;
    }
    if (TTF_Init() != 0) {
        std::cerr << "emojisprites: SDL_ttf: " << TTF_GetError() << "\n";
        return 1;
    }
    TTF_Font* font = TTF_OpenFont(options.font.string().c_str(), kNativeSize);
    if (!font) {
        std::cerr << "emojisprites: " << options.font.string() << ": " << TTF_GetError() << "\n";
        TTF_Quit();
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(options.out, ec);
    int failures = 0;
    for (const Request& request : options.requests) {
        failures += render(*font, request, options.out) ? 0 : 1;
    }
    TTF_CloseFont(font);
    TTF_Quit();
    return failures == 0 ? 0 : 1;
}

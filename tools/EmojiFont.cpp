#include "tools/EmojiFont.hpp"

#include <SDL_ttf.h>
#include <cstdint>
#include <vector>

namespace tools {
namespace {

// Noto Color Emoji has one bitmap strike; this size opens its 128-pixel glyphs.
constexpr int kNativeSize = 109;

std::vector<char32_t> codePoints(const std::string& text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k) {
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

// Joiners, selectors and tags shape a sequence and have no picture of their own.
bool isShaping(char32_t point) {
    return point == 0xFE0F || point == 0x200D || point == 0x20E3 ||
           (point >= 0xE0020 && point <= 0xE007F);
}

} // namespace

EmojiFont::EmojiFont(const std::filesystem::path& file) {
    if (TTF_Init() == 0) {
        font_ = TTF_OpenFont(file.string().c_str(), kNativeSize);
    }
}

EmojiFont::~EmojiFont() {
    if (font_ != nullptr) {
        TTF_CloseFont(font_);
    }
    TTF_Quit();
}

bool EmojiFont::draws(const std::string& emoji) const {
    if (font_ == nullptr || emoji.empty()) {
        return false;
    }
    std::vector<char32_t> points = codePoints(emoji);
    int parts = 0;
    for (char32_t point : points) {
        if (point == 0xFE0F) {
            continue;
        }
        ++parts;
        if (!isShaping(point) && TTF_GlyphIsProvided32(font_, point) == 0) {
            return false;
        }
    }
    if (parts <= 1) {
        return true;
    }
    // A sequence the font does not join comes out as several pictures side by side.
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font_, emoji.c_str(), SDL_Color{0, 0, 0, 255});
    if (drawn == nullptr) {
        return false;
    }
    bool one = drawn->w * 2 < drawn->h * 3;
    SDL_FreeSurface(drawn);
    return one;
}

} // namespace tools

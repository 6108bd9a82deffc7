/*
 * Steps through a UTF-8 label by lead byte and accepts it when it has a code point from U+4E00 to
 * U+9FFF, at most six characters, and no space or control byte below it.
 */
#include "engine/ui/ShortChineseWord.hpp"

#include <cstddef>

namespace engine::ui {

bool isShortChineseWord(std::string_view s) {
    constexpr std::size_t kMostCharacters = 6;
    std::size_t characters = 0;
    bool chinese = false;
    for (std::size_t i = 0; i < s.size(); ++characters) {
        const auto lead = static_cast<unsigned char>(s[i]);
        if (lead <= ' ') {
            return false;
        }
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // A sequence cut off by the end is not decoded, but still counts as one character.
        if (length == 3 && i + 2 < s.size()) {
            const unsigned code = ((lead & 0x0Fu) << 12) |
                                  ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
                                  (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
            chinese = chinese || (code >= 0x4E00 && code <= 0x9FFF);
        }
        i += length;
    }
    return chinese && characters <= kMostCharacters;
}

} // namespace engine::ui

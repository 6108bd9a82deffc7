/*
 * Cuts UTF-8 names by the columns they take on screen, not by bytes. `decode` yields one code
 * point and its byte length, `columnsOf` gives its width, and `of` walks the name with both while
 * remembering the last place it may cut. `words` splits at spaces and hands each word to `of`,
 * unless the word holds a wide character.
 */
#include "party/ShortName.hpp"

#include <cstdint>

namespace party {

namespace {

constexpr char32_t kJoiner = 0x200D;

// The code point at `at` and its length in bytes; a stray byte counts as one character.
std::pair<char32_t, std::size_t> decode(std::string_view s, std::size_t at) {
    const auto lead = static_cast<unsigned char>(s[at]);
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // Continuation bytes and sequences cut off by the end of the string count as one byte, so a
    // walk moves forward every time and never reads past the end.
    if (length == 1 || at + length > s.size()) {
        return {lead, 1};
    }
    // The mask keeps the lead byte's payload: 0x0F for three bytes. E2 80 A6 gives 0x2, then 0x80,
    // then 0x2026.
    char32_t code = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        code = (code << 6) | (static_cast<unsigned char>(s[at + i]) & 0x3Fu);
    }
    return {code, length};
}

int columnsOf(char32_t c) {
    // Tested before the wide ranges, because the skin tones 0x1F3FB to 0x1F3FF would otherwise
    // count as two columns.
    const bool mark = (c >= 0x0300 && c <= 0x036F) || c == kJoiner ||
                      (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x1F3FB && c <= 0x1F3FF);
    if (mark) {
        return 0;
    }
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                      (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                      (c >= 0xFF00 && c <= 0xFF60) || c >= 0x1F000;
    return wide ? 2 : 1;
}

} // namespace

std::string ShortName::of(std::string_view name, int columns) {
    int used = 0;
    std::size_t at = 0;
    // Where the name is cut if it turns out too wide: the last spot with room for the "…".
    std::size_t cut = 0;
    char32_t beforeCut = 0;
    char32_t previous = 0;
    bool flagOpen = false; // two regional letters make one flag
    while (at < name.size()) {
        const auto [code, length] = decode(name, at);
        const bool regional = code >= 0x1F1E6 && code <= 0x1F1FF;
        const bool secondHalf = regional && flagOpen;
        flagOpen = regional && !flagOpen;
        const int width = secondHalf ? 0 : columnsOf(code);
        // One column is kept for the "…". With 5 columns "Alexa" stays whole, while "Alexander" is
        // cut after "Alex". What follows a joiner belongs to the same emoji, so no cut is placed
        // after it.
        if (width > 0 && previous != kJoiner && used + width <= columns - 1) {
            cut = at + length;
            beforeCut = code;
        } else if (width == 0 && cut == at) {
            cut = at + length; // a mark stays with the character it sits on
            beforeCut = code;
        }
        used += width;
        if (used > columns) {
            std::string shown(name.substr(0, cut));
            if (beforeCut == kJoiner) {
                // The joiner is three bytes in UTF-8; left at the end, it would have nothing to
                // join.
                shown.resize(shown.size() - 3);
            }
            return shown + "\u2026";
        }
        previous = code;
        at += length;
    }
    return std::string(name);
}

std::string ShortName::words(std::string_view name, int columns) {
    std::string out;
    std::size_t start = 0;
    // The `<=` lets an empty last word through, so a trailing space is kept and an empty name ends
    // after one pass.
    while (start <= name.size()) {
        std::size_t end = name.find(' ', start);
        if (end == std::string_view::npos) {
            end = name.size();
        }
        const std::string_view word = name.substr(start, end - start);
        bool breaks = false;
        for (std::size_t at = 0; at < word.size() && !breaks;) {
            const auto [code, length] = decode(word, at);
            breaks = columnsOf(code) == 2;
            at += length;
        }
        out += breaks ? std::string(word) : of(word, columns);
        if (end < name.size()) {
            out += ' ';
        }
        start = end + 1;
    }
    return out;
}

} // namespace party

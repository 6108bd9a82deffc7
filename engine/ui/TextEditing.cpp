/*
 * Edits UTF-8 by decoding forwards with decodeAt and backwards with previous, which uses decodeAt
 * to check the bytes it backed over. printable filters typed bytes, appended adds the filtered
 * result one code point at a time up to the byte limit, and lastCharacterStart steps back over the
 * code points that form one visible character. Nothing is kept between calls, and positions and
 * lengths count bytes.
 */
#include "engine/ui/TextEditing.hpp"

#include <optional>

namespace engine::ui::editing {

namespace {

bool continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The code point at `pos` and its length, when the bytes there are well-formed UTF-8.
std::optional<char32_t> decodeAt(std::string_view text, std::size_t pos, std::size_t& length) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    char32_t cp = 0;
    // The smallest value that needs this many bytes. E0 80 80 decodes to 0, below 0x800, so it is
    // refused as an overlong form.
    char32_t least = 0;
    if (lead < 0x80) {
        length = 1;
        return lead;
    }
    // C0 and C1 could only begin overlong forms, and leads above F4 only values past 0x10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, cp = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07, least = 0x10000;
    } else {
        return std::nullopt;
    }
    if (pos + length > text.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!continuation(byte)) {
            return std::nullopt;
        }
        cp = (cp << 6) | (byte & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return std::nullopt;
    }
    return cp;
}

bool control(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029;
}

// Code points that belong to the one before them.
bool extends(char32_t cp) {
    return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x1AB0 && cp <= 0x1AFF) ||
           (cp >= 0x1DC0 && cp <= 0x1DFF) || (cp >= 0x20D0 && cp <= 0x20FF) ||
           (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0xFE20 && cp <= 0xFE2F) ||
           (cp >= 0x1F3FB && cp <= 0x1F3FF) || (cp >= 0xE0020 && cp <= 0xE007F) ||
           (cp >= 0xE0100 && cp <= 0xE01EF) || cp == 0x200D;
}

bool regionalIndicator(char32_t cp) {
    return cp >= 0x1F1E6 && cp <= 0x1F1FF;
}

constexpr char32_t kJoiner = 0x200D;

// The code point that ends before `end`, and where it starts (stray bytes count one each).
char32_t previous(std::string_view text, std::size_t end, std::size_t& start) {
    // `end` must be above 0. The longest sequence has four bytes, so three steps back over
    // continuation bytes reach its lead.
    start = end - 1;
    for (int back = 0; start > 0 && back < 3 && continuation(text[start]); ++back) {
        --start;
    }
    std::size_t length = 0;
    // The sequence must finish exactly at `end`: for 'a' and a stray 0x80, the step back finds 'a'
    // with length 1, not 2, so the stray byte is taken alone.
    if (auto cp = decodeAt(text, start, length); cp && start + length == end) {
        return *cp;
    }
    start = end - 1;
    return 0xFFFD;
}

} // namespace

std::string printable(std::string_view typed) {
    std::string out;
    out.reserve(typed.size());
    std::size_t pos = 0;
    while (pos < typed.size()) {
        std::size_t length = 1;
        const std::optional<char32_t> cp = decodeAt(typed, pos, length);
        if (!cp) {
            // decodeAt may have set a longer length before it failed. Skipping one byte keeps what
            // follows: E4 and then 'a' loses only E4.
            length = 1;
        } else if (!control(*cp)) {
            out.append(typed.substr(pos, length));
        }
        pos += length;
    }
    return out;
}

std::size_t lastCharacterStart(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    std::size_t start = 0;
    char32_t cp = previous(text, text.size(), start);
    // Marks belong to what stands before them, and a joiner ties its two neighbours together.
    while (start > 0) {
        if (extends(cp)) {
            cp = previous(text, start, start);
            continue;
        }
        std::size_t before = 0;
        if (previous(text, start, before) != kJoiner) {
            break;
        }
        start = before;
        // Counts as extending on the next pass, so the code point before the joiner is taken in as
        // well.
        cp = kJoiner;
    }
    if (regionalIndicator(cp)) {
        // Flags are pairs of letters counted from the first of a run.
        std::size_t runStart = start;
        std::size_t count = 1;
        while (runStart > 0) {
            std::size_t before = 0;
            if (!regionalIndicator(previous(text, runStart, before))) {
                break;
            }
            runStart = before;
            ++count;
        }
        // In a run of four letters the last pairs with the third, so the start moves back one; in
        // a run of three the last stands alone.
        if (count % 2 == 0) {
            previous(text, start, start);
        }
    }
    return start;
}

std::string appended(std::string_view text, std::string_view typed, std::size_t maxBytes,
                     bool& cut) {
    std::string out(text.substr(0, std::min(text.size(), maxBytes)));
    const std::string clean = printable(typed);
    // A dropped control character or malformed byte counts as cut too.
    cut = out.size() < text.size() || clean.size() < typed.size();
    std::size_t pos = 0;
    while (pos < clean.size()) {
        std::size_t length = 1;
        decodeAt(clean, pos, length);
        // Stops at the first code point that does not fit: with two bytes left, a three-byte
        // character also keeps out a letter after it.
        if (out.size() + length > maxBytes) {
            cut = true;
            break;
        }
        out.append(clean, pos, length);
        pos += length;
    }
    return out;
}

} // namespace engine::ui::editing

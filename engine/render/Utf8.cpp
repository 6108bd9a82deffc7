/*
 * Decodes UTF-8 one code point at a time and strips control characters that fonts cannot draw. The
 * two functions are independent and keep no state.
 */
#include "engine/render/Utf8.hpp"

namespace engine::render {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

// `pos` must be below text.size(). The lead byte gives the length and the top bits, and each
// continuation byte adds six more: E2 80 A6 builds 0x2, 0x80, then 0x2026.
char32_t decodeUtf8(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    int length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++pos;
        return kReplacement;
    }
    if (pos + static_cast<std::size_t>(length) > text.size()) {
        ++pos;
        return kReplacement;
    }
    for (int i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
        if (!isContinuation(byte)) {
            ++pos;
            return kReplacement;
        }
        value = (value << 6) | (byte & 0x3F);
    }
    pos += static_cast<std::size_t>(length);
    // Rejects overlong forms, surrogates and values past Unicode's end. C0 80 would decode to 0,
    // below the two-byte minimum of 0x80. Here `pos` has already passed the whole sequence.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return kReplacement;
    }
    return value;
}

std::string printableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Works on bytes: those from 0x80 up pass unchanged, so multi-byte characters stay whole.
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\t') {
            out += ' ';
        } else if ((byte >= 0x20 && byte != 0x7F) || byte == '\n' || byte == '\r') {
            out += c;
        }
    }
    return out;
}

} // namespace engine::render

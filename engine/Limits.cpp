#include "engine/Limits.hpp"

namespace engine::limits {

namespace {

bool continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::size_t prefixBytes(std::string_view text, std::size_t chars) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!continuation(text[i])) {
            if (seen == chars) {
                return i;
            }
            ++seen;
        }
    }
    return text.size();
}

std::size_t cutBytes(std::string_view text, std::size_t most) {
    if (text.size() <= most) {
        return text.size();
    }
    std::size_t at = most;
    // A code point is at most four bytes: past three continuation bytes the text is not UTF-8.
    for (int back = 0; at > 0 && back < 3 && continuation(text[at]); ++back) {
        --at;
    }
    return continuation(text[at]) ? most : at;
}

std::size_t countChars(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) {
        count += continuation(c) ? 0 : 1;
    }
    return count;
}

} // namespace engine::limits

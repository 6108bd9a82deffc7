#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::render {

// Decodes the code point at `pos` and moves `pos` past it; malformed bytes read as U+FFFD, one
// byte at a time, so bad input never stops the text.
char32_t decodeUtf8(std::string_view text, std::size_t& pos);

// `text` with tabs as spaces and the other control characters but line breaks left out: fonts
// draw those as boxes.
std::string printableText(std::string_view text);

} // namespace engine::render

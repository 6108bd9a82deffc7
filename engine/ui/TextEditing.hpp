#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The text editing of a one-line field, on UTF-8 strings.
namespace engine::ui::editing {

// What may go into a one-line field of `typed`: whole, valid UTF-8 code points without control
// characters (line breaks and tabs included); malformed bytes are left out.
std::string printable(std::string_view typed);

// Where the last character the eye sees starts: a code point with the marks, variation
// selectors, skin tones and joined parts that belong to it, or a flag's pair of letters.
std::size_t lastCharacterStart(std::string_view text);

// `text` with `typed` added, kept within `maxBytes`: what does not fit is left out between
// characters. `cut` tells whether anything was left out.
std::string appended(std::string_view text, std::string_view typed, std::size_t maxBytes,
                     bool& cut);

} // namespace engine::ui::editing

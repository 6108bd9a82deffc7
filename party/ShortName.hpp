#pragma once

#include <string>
#include <string_view>

namespace party {

// A name cut to what a narrow column holds, with "…" where it was cut. Widths are counted in
// columns: a Chinese character or an emoji takes two, a combining mark none.
class ShortName {
public:
    static std::string of(std::string_view name, int columns);
    // The name with each word wider than `columns` cut as above: a text can break a line only
    // between words, and one word too wide for the line makes the whole text smaller. Words of
    // Chinese characters or emoji, which break anywhere, stay whole.
    static std::string words(std::string_view name, int columns);
};

} // namespace party

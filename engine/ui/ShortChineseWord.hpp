#pragma once

#include <string_view>

namespace engine::ui {

// A label of a few Chinese characters and no space reads as one word: split over two lines it
// looks cut, though the line breaker may break between any two of them.
bool isShortChineseWord(std::string_view text);

} // namespace engine::ui

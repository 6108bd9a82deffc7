#pragma once

#include <array>
#include <string>

namespace party {

// A text in the seven languages, in language-index order: Spanish, English, French, German,
// Chinese, Italian, Portuguese.
using Localised = std::array<std::string, 7>;

// The JSON keys of the seven languages, in the same order.
inline constexpr std::array<const char*, 7> kLanguageKeys = {"es", "en", "fr", "de",
                                                             "zh", "it", "pt"};

} // namespace party

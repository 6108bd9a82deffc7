#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine::render {

// How a cluster takes part in line breaking.
enum class BreakKind {
    Normal,      // inside a word: no break on either side
    Space,       // a break may follow it
    Newline,     // a forced break
    Ideographic, // Chinese characters and emoji: a break may come before and after
    Opening,     // never ends a line: no break after it
    Closing,     // never starts a line: no break before it
    Hyphen,      // a break may follow it
};

// What the eye reads as one character: a code point with the marks, variation selectors, skin
// tones and joined parts that belong to it. Fonts are chosen per cluster and lines never split one.
struct TextCluster {
    std::size_t begin = 0; // bytes in the text
    std::size_t end = 0;
    char32_t base = 0;
    bool wantsEmoji = false; // asks for the colour emoji font
    BreakKind kind = BreakKind::Normal;
};

std::vector<TextCluster> splitClusters(std::string_view utf8);

// Whether a line may break between two neighbouring clusters.
bool breakAllowedBetween(const TextCluster& before, const TextCluster& after);

} // namespace engine::render

// Near-duplicate questions: two texts whose lower-cased, accent-folded content words mostly
// coincide ask the same thing in other words.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace tools {

class WordOverlap {
public:
    // Pairs whose mean English and Spanish overlap reaches this are flagged; tuned so that the
    // shipped pool passes and reworded copies fail.
    static constexpr double kNearDuplicate = 0.5;

    // Lower-cased, accent-folded words of at least three letters, minus common function words.
    static std::set<std::string> contentWords(std::string_view text);
    // Jaccard index of the two word sets; 0 when both are empty.
    static double jaccard(const std::set<std::string>& a, const std::set<std::string>& b);
};

} // namespace tools

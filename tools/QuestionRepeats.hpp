// Questions of one list that repeat another: the same text in a language, or nearly the same
// question in other words (tools/WordOverlap.hpp). Shared by the shipped categories and the
// players' packs, so that both are judged and reported alike.
#pragma once

#include "party/QuestionView.hpp"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

class QuestionRepeats {
public:
    using Report = std::function<void(const std::string& what)>;
    // The language codes of a question's texts, in their order.
    static constexpr std::array<const char*, 7> kLanguages = {"es", "en", "fr", "de",
                                                              "zh", "it", "pt"};

    // Reports name question i as `noun` and `numbers[i]` ("question 3", "line 12"). A question
    // written whole holds one text in every language: it is compared once, named without a
    // language. Pairs whose mean English and Spanish overlap reaches the threshold are near
    // duplicates (the mean, so that one short text sharing a word or two does not decide alone).
    // Returns the highest overlap found, so that the margin to the threshold can be shown.
    static double check(const std::vector<party::QuestionView>& questions,
                        const std::vector<std::size_t>& numbers, std::string_view noun,
                        const Report& report);
};

} // namespace tools

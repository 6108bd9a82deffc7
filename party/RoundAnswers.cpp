/*
 * Keeps one mark per question in a string as long as the category, rebuilt from stored marks or
 * from older counts, and counts matches from it on demand.
 */
#include "party/RoundAnswers.hpp"

#include <algorithm>

namespace party {

RoundAnswers RoundAnswers::from(const std::optional<std::string>& stored, int questions, int passed,
                                int legacyMatches) {
    RoundAnswers answers;
    const auto count = static_cast<std::size_t>(std::max(questions, 0));
    answers.marks_.assign(count, kUnanswered);
    // Stored marks win even when empty; the counts are then ignored.
    if (stored) {
        const std::size_t kept = std::min(count, stored->size());
        for (std::size_t i = 0; i < kept; ++i) {
            const char mark = (*stored)[i];
            if (mark == kMatched || mark == kNotMatched) {
                answers.marks_[i] = mark;
            }
        }
        return answers;
    }
    // Each count is limited by the one before: 6 questions, 4 passed and 3 matches give "1110--",
    // and 9 matches would be cut to 4.
    const int answered = std::clamp(passed, 0, static_cast<int>(count));
    const int matched = std::clamp(legacyMatches, 0, answered);
    for (int i = 0; i < answered; ++i) {
        answers.marks_[static_cast<std::size_t>(i)] = i < matched ? kMatched : kNotMatched;
    }
    return answers;
}

void RoundAnswers::record(int question, bool matched) {
    // An index outside the category is ignored, so the length never changes.
    if (question >= 0 && static_cast<std::size_t>(question) < marks_.size()) {
        marks_[static_cast<std::size_t>(question)] = matched ? kMatched : kNotMatched;
    }
}

void RoundAnswers::clear() {
    std::fill(marks_.begin(), marks_.end(), kUnanswered);
}

int RoundAnswers::matchesBefore(int position) const {
    // The position itself is left out: for "101-", position 2 gives 1 and position 3 gives 2.
    const auto end =
        static_cast<std::size_t>(std::clamp(position, 0, static_cast<int>(marks_.size())));
    return static_cast<int>(
        std::count(marks_.begin(), marks_.begin() + static_cast<long>(end), kMatched));
}

} // namespace party

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace party {

// The latest answer of every question of a category, one mark per question: '1' matched the
// majority, '0' did not, '-' not answered. The match count is read from the marks, so a question
// answered again counts once, with its latest answer, and never more often than questions passed.
class RoundAnswers {
public:
    static constexpr char kMatched = '1';
    static constexpr char kNotMatched = '0';
    static constexpr char kUnanswered = '-';

    // From the stored marks, cut or padded to `questions`, unknown marks read as unanswered.
    // Without stored marks (progress kept before they existed), `legacyMatches` of the first
    // `passed` questions count as matched and the others as not, so the count carries over.
    static RoundAnswers from(const std::optional<std::string>& stored, int questions, int passed,
                             int legacyMatches);

    void record(int question, bool matched);
    void clear();
    // Matches among the questions before `position` (the ones passed).
    int matchesBefore(int position) const;
    const std::string& marks() const { return marks_; }

private:
    std::string marks_;
};

} // namespace party

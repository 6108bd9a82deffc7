/*
 * Finds repeats within one list of questions in two passes. check builds a printable name for each
 * question, then reports texts that match byte for byte, then scores every pair by the content
 * words of its English and Spanish texts. The questions and their numbers run in parallel, so
 * numbers needs at least as many entries as there are questions. Findings go out through the
 * report callback as they turn up, and the highest pair score comes back as the result.
 */
#include "tools/QuestionRepeats.hpp"

#include "party/QuestionPack.hpp"
#include "tools/WordOverlap.hpp"

#include <algorithm>
#include <array>
#include <set>

namespace tools {

namespace {

constexpr auto& kLanguages = QuestionRepeats::kLanguages;

void checkExactRepeats(const std::vector<party::QuestionView>& questions,
                       const std::vector<std::string>& names,
                       const QuestionRepeats::Report& report) {
    // One set per language, so equal texts in two different languages do not count as a repeat. A
    // whole question uses slot 0 only, which it shares with the first text of the other questions.
    std::array<std::set<std::string>, kLanguages.size()> seen;
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const bool whole = party::QuestionPack::isWholeQuestion(questions[i]);
        const auto texts = questions[i].texts();
        for (std::size_t l = 0; l < (whole ? 1 : texts.size()); ++l) {
            const std::string text(texts[l]);
            if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
                continue;
            }
            // insert refuses a text already present, so each later copy is reported and the first
            // one is not.
            if (!seen[l].insert(text).second) {
                report(names[i] + " repeats the " +
                       (whole ? "" : std::string(kLanguages[l]) + " ") + "text '" + text + "'");
            }
        }
    }
}

double checkNearDuplicates(const std::vector<party::QuestionView>& questions,
                           const std::vector<std::size_t>& numbers, std::string_view noun,
                           const QuestionRepeats::Report& report) {
    // The word sets are built once per question, because the pair loop below reads each of them
    // many times.
    std::vector<std::set<std::string>> english;
    std::vector<std::set<std::string>> spanish;
    for (const party::QuestionView& q : questions) {
        english.push_back(WordOverlap::contentWords(q.preguntaIngles));
        spanish.push_back(WordOverlap::contentWords(q.preguntaSpain));
    }
    double highest = 0;
    for (std::size_t i = 0; i < questions.size(); ++i) {
        for (std::size_t j = i + 1; j < questions.size(); ++j) {
            // Overlaps of 0.75 and 0.25 average 0.5, which is just enough to be reported.
            double overlap = (WordOverlap::jaccard(english[i], english[j]) +
                              WordOverlap::jaccard(spanish[i], spanish[j])) /
                             2;
            highest = std::max(highest, overlap);
            if (overlap >= WordOverlap::kNearDuplicate) {
                report(std::string(noun) + "s " + std::to_string(numbers[i]) + " and " +
                       std::to_string(numbers[j]) + " ask nearly the same: '" +
                       std::string(questions[i].preguntaIngles) + "' / '" +
                       std::string(questions[j].preguntaIngles) + "'");
            }
        }
    }
    // Stays 0 for fewer than two questions.
    return highest;
}

} // namespace

double QuestionRepeats::check(const std::vector<party::QuestionView>& questions,
                              const std::vector<std::size_t>& numbers, std::string_view noun,
                              const Report& report) {
    std::vector<std::string> names;
    names.reserve(questions.size());
    for (std::size_t i = 0; i < questions.size(); ++i) {
        names.push_back(std::string(noun) + " " + std::to_string(numbers[i]));
    }
    checkExactRepeats(questions, names, report);
    return checkNearDuplicates(questions, numbers, noun, report);
}

} // namespace tools

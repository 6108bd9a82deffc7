#pragma once

#include "party/ItemPregunta.hpp"
#include "party/QuestionView.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace party {

struct PackResult;

// A player's own question file from the `packs/` folder. Each line is one question, either
// written whole in one language ("Have you ever sung in the shower?") or as a record of the
// shipped question format with its seven translations. An optional first line "# Title" names
// the pack; "# Title | adult" also marks it for adults. Blank lines and later lines starting
// with "#" are skipped. One bad line refuses the whole pack, named with its line number.
struct QuestionPack {
    // Larger files are refused before they are read.
    static constexpr std::size_t kMaxBytes = 1024 * 1024;
    static constexpr std::size_t kMaxTitleChars = 60;
    // Ids of questions written whole: the round shows them without the game's own opener.
    static constexpr std::string_view kWholeQuestionId = "PACK-";

    struct Problem {
        // 1-based; 0 when the problem is the file as a whole.
        std::size_t line = 0;
        std::string reason;
        std::string describe() const;
    };

    std::string title;
    bool adult = false;
    std::vector<ItemPregunta> questions;
    // The 1-based line of each question, so that a checker can point at it.
    std::vector<std::size_t> lines;

    // `fallbackTitle` names a pack without a title line.
    static PackResult parse(std::string_view text, std::string_view fallbackTitle);
    // The questions as records of the shipped format, for the question loader.
    std::vector<std::string> records() const;
    // The records with a line feed after each.
    std::string text() const;
    static bool isWholeQuestion(const ItemPregunta& question);
    static bool isWholeQuestion(const QuestionView& question);
    // The question as a round shows it in language `idioma`: Spanish and English behind their
    // opening words unless it was written whole.
    static std::string shownText(const QuestionView& question, int idioma);
};

// A pack, or what kept the text from being one.
struct PackResult {
    std::optional<QuestionPack> pack;
    QuestionPack::Problem problem;
};

} // namespace party

#pragma once

#include "party/ItemPregunta.hpp"
#include "party/QuestionView.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace party {

// A round played by a group on one phone: each question is put to every player in turn, and
// once all have answered the group's own split is known. Only what the players answered counts;
// the game's drawn figures stay the solo round's.
class GroupRound {
public:
    static constexpr std::size_t kMinPlayers = 2;
    static constexpr std::size_t kMaxPlayers = 8;

    struct Split {
        int yes = 0;
        int no = 0;
        // Players (by index) who said Yes.
        std::vector<std::size_t> saidYes;
        // Yes or No when more players gave it; none on a tie.
        std::optional<bool> majority;
        std::vector<std::size_t> withMajority;
    };

    explicit GroupRound(std::size_t players);

    std::size_t players() const { return players_; }
    // Starts the next question; the one before must be complete.
    bool nextQuestion();
    // The answer of `player` to the current question; false if already answered or out of range.
    bool answer(std::size_t player, bool yes);
    // The next player to answer the current question; none once all have.
    std::optional<std::size_t> turn() const;
    std::size_t questions() const { return answers_.size(); }

    Split split(std::size_t question) const;
    // Percent (rounded) of the complete questions with a majority on which `player` went with it;
    // none before there is such a question.
    std::optional<int> matchRate(std::size_t player) const;
    // The same share unrounded, as the summary shows it.
    std::optional<float> matchShare(std::size_t player) const;
    // The complete question closest to an even split (the first of equals); none when every
    // question was answered alike by all.
    std::optional<std::size_t> mostDivisive() const;

    // "Ana, have you ever …?" in the language `idioma` (the game's language index).
    static std::string askedOf(const std::string& name, const QuestionView& question, int idioma);
    static std::string askedOf(const std::string& name, const ItemPregunta& question, int idioma);

private:
    bool complete(std::size_t question) const;

    std::size_t players_;
    // One row per question: -1 unanswered, 0 No, 1 Yes.
    std::vector<std::vector<int>> answers_;
};

} // namespace party

/*
 * Keeps the answers of a group round as one row per question and one column per player, and works
 * out the figures from them on request, so no total can go stale. nextQuestion refuses to add a
 * row while the last one has gaps, which means that at most the last question is incomplete. The
 * figures over the whole round skip that one. askedOf stands apart from the round's state: it
 * builds the sentence put to a player.
 */
#include "party/GroupRound.hpp"

#include "party/QuestionPack.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace party {

namespace {

constexpr int kUnanswered = -1;

// French, German, Italian and Portuguese questions open with a verb: after the name it goes
// lower case.
std::string afterName(std::string_view question) {
    std::string text(question);
    // "Avez-vous" becomes "avez-vous". A capital outside A to Z stays as it is.
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') {
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    }
    return text;
}

} // namespace

GroupRound::GroupRound(std::size_t players)
    : players_(std::clamp(players, kMinPlayers, kMaxPlayers)) {}

bool GroupRound::nextQuestion() {
    if (!answers_.empty() && !complete(answers_.size() - 1)) {
        return false;
    }
    answers_.emplace_back(players_, kUnanswered);
    return true;
}

bool GroupRound::answer(std::size_t player, bool yes) {
    // An answer stands once given. The player need not be the one turn() names, as long as that
    // place is still open.
    if (answers_.empty() || player >= players_ || answers_.back()[player] != kUnanswered) {
        return false;
    }
    answers_.back()[player] = yes ? 1 : 0;
    return true;
}

std::optional<std::size_t> GroupRound::turn() const {
    if (answers_.empty()) {
        return std::nullopt;
    }
    const auto& row = answers_.back();
    // The lowest index without an answer, so players are asked in order from 0.
    auto next = std::find(row.begin(), row.end(), kUnanswered);
    if (next == row.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(next - row.begin());
}

bool GroupRound::complete(std::size_t question) const {
    // The index is not checked here; callers pass one below answers_.size().
    const auto& row = answers_[question];
    return std::find(row.begin(), row.end(), kUnanswered) == row.end();
}

// Works on an incomplete question too, leaving out the players who have not answered. Answers of
// Yes, Yes, No, Yes give 3 to 1, a Yes majority, and players 0, 1 and 3 with it.
GroupRound::Split GroupRound::split(std::size_t question) const {
    Split s;
    if (question >= answers_.size()) {
        return s;
    }
    const auto& row = answers_[question];
    for (std::size_t p = 0; p < row.size(); ++p) {
        if (row[p] == 1) {
            ++s.yes;
            s.saidYes.push_back(p);
        } else if (row[p] == 0) {
            ++s.no;
        }
    }
    if (s.yes != s.no) {
        s.majority = s.yes > s.no;
        for (std::size_t p = 0; p < row.size(); ++p) {
            if (row[p] != kUnanswered && (row[p] == 1) == *s.majority) {
                s.withMajority.push_back(p);
            }
        }
    }
    return s;
}

std::optional<float> GroupRound::matchShare(std::size_t player) const {
    int counted = 0;
    int matched = 0;
    for (std::size_t q = 0; q < answers_.size(); ++q) {
        if (!complete(q)) {
            continue;
        }
        Split s = split(q);
        // A tie has no side to go with, so it neither helps nor hurts a player's share.
        if (!s.majority) {
            continue;
        }
        ++counted;
        matched += std::count(s.withMajority.begin(), s.withMajority.end(), player) > 0 ? 1 : 0;
    }
    if (counted == 0) {
        return std::nullopt;
    }
    // Going with the majority on 2 of 3 counted questions gives about 66.67, which matchRate
    // rounds to 67.
    return static_cast<float>(matched) * 100.0f / static_cast<float>(counted);
}

std::optional<int> GroupRound::matchRate(std::size_t player) const {
    const std::optional<float> share = matchShare(player);
    if (!share) {
        return std::nullopt;
    }
    return static_cast<int>(std::lround(*share));
}

std::optional<std::size_t> GroupRound::mostDivisive() const {
    std::optional<std::size_t> best;
    // The gap of a question all answered alike equals the number of players, so starting there
    // leaves such questions out. With four players, 3 to 1 has gap 2 and 2 to 2 has gap 0. The
    // strict comparison below keeps the earlier of two equal questions.
    int bestGap = static_cast<int>(players_);
    for (std::size_t q = 0; q < answers_.size(); ++q) {
        if (!complete(q)) {
            continue;
        }
        Split s = split(q);
        const int gap = std::abs(s.yes - s.no);
        if (gap < bestGap) {
            bestGap = gap;
            best = q;
        }
    }
    return best;
}

std::string GroupRound::askedOf(const std::string& name, const QuestionView& q, int idioma) {
    auto asked = [&name](const char* between, std::string_view question) {
        return (name + between).append(question);
    };
    // Comes before the choice of language, so a whole question is shown with its English field in
    // every language, after a colon instead of an opening phrase.
    if (QuestionPack::isWholeQuestion(q)) {
        return asked(": ", q.preguntaIngles);
    }
    switch (idioma) {
    case 0:
        return asked(", ¿alguna vez ", q.preguntaSpain);
    case 1:
        return asked(", have you ever ", q.preguntaIngles);
    case 2:
        return asked(", ", afterName(q.preguntaFrances));
    case 3:
        return asked(", ", afterName(q.preguntaAleman));
    case 4:
        // Chinese takes the full-width comma and has no case to lower.
        return asked("，", q.preguntaChino);
    case 5:
        return asked(", ", afterName(q.preguntaItaliano));
    case 6:
        return asked(", ", afterName(q.preguntaPortugues));
    default:
        return asked(", ¿alguna vez ", q.preguntaSpain);
    }
}

std::string GroupRound::askedOf(const std::string& name, const ItemPregunta& q, int idioma) {
    return askedOf(name, QuestionView::of(q), idioma);
}

} // namespace party

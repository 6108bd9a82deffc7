#include "party/QuestionText.hpp"

#include "engine/Limits.hpp"
#include "engine/Log.hpp"

#include <algorithm>

namespace party {

namespace {

std::vector<std::string_view> splitAt(std::string_view text, std::string_view separators,
                                      std::size_t most) {
    std::vector<std::string_view> pieces;
    std::size_t begin = 0;
    for (std::size_t i = 0; i <= text.size() && pieces.size() < most; ++i) {
        if (i == text.size() || separators.find(text[i]) != std::string_view::npos) {
            pieces.emplace_back(text.substr(begin, i - begin));
            begin = i + 1;
        }
    }
    return pieces;
}

// The most characters of any of the seven texts.
std::size_t longestText(const QuestionView& q) {
    std::size_t most = 0;
    for (std::string_view text : q.texts()) {
        most = std::max(most, engine::limits::countChars(text));
    }
    return most;
}

} // namespace

std::vector<std::string_view> QuestionText::splitRecords(std::string_view text) {
    return splitAt(text, "\t\n", kMaxRecords + 1);
}

std::vector<std::string_view> QuestionText::splitFields(std::string_view record) {
    return splitAt(record, "|", kFields + 1);
}

bool QuestionText::isRatingWord(std::string_view word) {
    return word == "UNO" || word == "DOS" || word == "TRES" || word == "CUATRO";
}

VALOR_COINCIDENCIA QuestionText::rating(std::string_view word) {
    if (word == "DOS") {
        return VALOR_COINCIDENCIA::DOS;
    }
    if (word == "TRES") {
        return VALOR_COINCIDENCIA::TRES;
    }
    if (word == "CUATRO") {
        return VALOR_COINCIDENCIA::CUATRO;
    }
    return VALOR_COINCIDENCIA::UNO;
}

std::optional<QuestionView> QuestionText::parseRecord(std::string_view record) {
    std::vector<std::string_view> f = splitFields(record);
    if (f.size() < kFields) {
        return std::nullopt;
    }
    return QuestionView{f[0], f[1], f[2], f[4], f[5], f[6], f[7], f[8], rating(f[3])};
}

bool QuestionText::isComplete(const QuestionView& q) {
    for (std::string_view text : q.texts()) {
        if (text.empty() || engine::limits::countChars(text) > kMaxTextChars) {
            return false;
        }
    }
    return true;
}

bool QuestionText::isComplete(const ItemPregunta& q) {
    return isComplete(QuestionView::of(q));
}

std::vector<QuestionView> QuestionText::parseQuietly(const std::vector<std::string_view>& records,
                                                     std::size_t& skipped) {
    std::vector<QuestionView> questions;
    questions.reserve(std::min(records.size(), kMaxRecords));
    skipped = records.size() > kMaxRecords ? 1 : 0;
    for (std::size_t n = 0; n < records.size() && n < kMaxRecords; ++n) {
        std::optional<QuestionView> q = parseRecord(records[n]);
        if (q && isComplete(*q)) {
            questions.push_back(*q);
        } else {
            ++skipped;
        }
    }
    return questions;
}

std::vector<QuestionView> QuestionText::parse(const std::vector<std::string_view>& records,
                                              std::string_view source, engine::Log& log) {
    std::vector<QuestionView> questions;
    questions.reserve(std::min(records.size(), kMaxRecords));
    if (records.size() > kMaxRecords) {
        log.warning(std::string(source) + ": more than " + std::to_string(kMaxRecords) +
                    " records; only the first " + std::to_string(kMaxRecords) + " are read");
    }
    for (std::size_t n = 0; n < records.size() && n < kMaxRecords; ++n) {
        std::optional<QuestionView> q = parseRecord(records[n]);
        if (!q) {
            log.warning(std::string(source) + ": record " + std::to_string(n + 1) + " has " +
                        std::to_string(records[n].empty() ? 0 : splitFields(records[n]).size()) +
                        " fields instead of 9 and was skipped");
            continue;
        }
        if (const std::size_t chars = longestText(*q); chars > kMaxTextChars) {
            log.warning(std::string(source) + ": record " + std::to_string(n + 1) +
                        " has a text of " + std::to_string(chars) + " characters, more than " +
                        std::to_string(kMaxTextChars) + ", and was skipped");
            continue;
        }
        questions.push_back(*q);
    }
    return questions;
}

} // namespace party

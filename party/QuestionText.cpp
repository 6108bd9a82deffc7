#include "party/QuestionText.hpp"

#include "engine/Limits.hpp"
#include "engine/Log.hpp"

#include <algorithm>

namespace party {

namespace {

std::vector<std::string> splitAt(std::string_view text, std::string_view separators,
                                 std::size_t most) {
    std::vector<std::string> pieces;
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
std::size_t longestText(const ItemPregunta& q) {
    std::size_t most = 0;
    for (const std::string* text :
         {&q.preguntaSpain, &q.preguntaIngles, &q.preguntaFrances, &q.preguntaAleman,
          &q.preguntaChino, &q.preguntaItaliano, &q.preguntaPortugues}) {
        most = std::max(most, engine::limits::countChars(*text));
    }
    return most;
}

} // namespace

std::vector<std::string> QuestionText::splitRecords(std::string_view text) {
    return splitAt(text, "\t\n", kMaxRecords + 1);
}

std::vector<std::string> QuestionText::splitFields(std::string_view record) {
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

std::optional<ItemPregunta> QuestionText::parseRecord(std::string_view record) {
    std::vector<std::string> f = splitFields(record);
    if (f.size() < kFields) {
        return std::nullopt;
    }
    ItemPregunta q;
    q.idPregunta = std::move(f[0]);
    q.preguntaSpain = std::move(f[1]);
    q.preguntaIngles = std::move(f[2]);
    q.valoracionPregunta = rating(f[3]);
    q.preguntaFrances = std::move(f[4]);
    q.preguntaAleman = std::move(f[5]);
    q.preguntaChino = std::move(f[6]);
    q.preguntaItaliano = std::move(f[7]);
    q.preguntaPortugues = std::move(f[8]);
    return q;
}

bool QuestionText::isComplete(const ItemPregunta& q) {
    for (const std::string* text :
         {&q.preguntaSpain, &q.preguntaIngles, &q.preguntaFrances, &q.preguntaAleman,
          &q.preguntaChino, &q.preguntaItaliano, &q.preguntaPortugues}) {
        if (text->empty() || engine::limits::countChars(*text) > kMaxTextChars) {
            return false;
        }
    }
    return true;
}

std::vector<ItemPregunta> QuestionText::parseQuietly(const std::vector<std::string>& records,
                                                     std::size_t& skipped) {
    std::vector<ItemPregunta> questions;
    questions.reserve(std::min(records.size(), kMaxRecords));
    skipped = records.size() > kMaxRecords ? 1 : 0;
    for (std::size_t n = 0; n < records.size() && n < kMaxRecords; ++n) {
        std::optional<ItemPregunta> q = parseRecord(records[n]);
        if (q && isComplete(*q)) {
            questions.push_back(std::move(*q));
        } else {
            ++skipped;
        }
    }
    return questions;
}

std::vector<ItemPregunta> QuestionText::parse(const std::vector<std::string>& records,
                                              std::string_view source, engine::Log& log) {
    std::vector<ItemPregunta> questions;
    questions.reserve(std::min(records.size(), kMaxRecords));
    if (records.size() > kMaxRecords) {
        log.warning(std::string(source) + ": more than " + std::to_string(kMaxRecords) +
                    " records; only the first " + std::to_string(kMaxRecords) + " are read");
    }
    for (std::size_t n = 0; n < records.size() && n < kMaxRecords; ++n) {
        std::optional<ItemPregunta> q = parseRecord(records[n]);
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
        questions.push_back(std::move(*q));
    }
    return questions;
}

} // namespace party

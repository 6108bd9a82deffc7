#include "party/QuestionText.hpp"

#include "engine/Log.hpp"

namespace party {

namespace {

std::vector<std::string> splitAt(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    std::size_t begin = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || separators.find(text[i]) != std::string_view::npos) {
            pieces.emplace_back(text.substr(begin, i - begin));
            begin = i + 1;
        }
    }
    return pieces;
}

} // namespace

std::vector<std::string> QuestionText::splitRecords(std::string_view text) {
    return splitAt(text, "\t\n");
}

std::vector<std::string> QuestionText::splitFields(std::string_view record) {
    return splitAt(record, "|");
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

std::vector<ItemPregunta> QuestionText::parse(const std::vector<std::string>& records,
                                              std::string_view source, engine::Log& log) {
    std::vector<ItemPregunta> questions;
    questions.reserve(records.size());
    for (std::size_t n = 0; n < records.size(); ++n) {
        std::vector<std::string> f = splitFields(records[n]);
        if (f.size() < kFields) {
            log.warning(std::string(source) + ": record " + std::to_string(n + 1) + " has " +
                        std::to_string(records[n].empty() ? 0 : f.size()) +
                        " fields instead of 9 and was skipped");
            continue;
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
        questions.push_back(std::move(q));
    }
    return questions;
}

} // namespace party

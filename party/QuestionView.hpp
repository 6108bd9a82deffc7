#pragma once

#include "party/ItemPregunta.hpp"

#include <array>
#include <string_view>

namespace party {

// One question as seen in the text that holds it: no text of its own, so it is valid only while
// that text lives (a QuestionList keeps it alive). Fields as ItemPregunta's.
struct QuestionView {
    std::string_view idPregunta;
    std::string_view preguntaSpain;
    std::string_view preguntaIngles;
    std::string_view preguntaFrances;
    std::string_view preguntaAleman;
    std::string_view preguntaChino;
    std::string_view preguntaItaliano;
    std::string_view preguntaPortugues;
    VALOR_COINCIDENCIA valoracionPregunta = VALOR_COINCIDENCIA::UNO;

    // A view of `question`'s texts, valid while `question` is unchanged.
    static QuestionView of(const ItemPregunta& question);

    // The seven texts in the game's language order (Spanish, English, French, German, Chinese,
    // Italian, Portuguese).
    std::array<std::string_view, 7> texts() const;

    // A copy that owns its texts, for code that keeps a question beyond its list.
    ItemPregunta owned() const;
    operator ItemPregunta() const { return owned(); }
};

} // namespace party

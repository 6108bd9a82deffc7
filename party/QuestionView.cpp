/*
 * Converts between questions that own their texts and views that only point at them: of() copies
 * no characters, and owned() copies them all so that the result can outlive its source.
 */
#include "party/QuestionView.hpp"

#include <string>

namespace party {

QuestionView QuestionView::of(const ItemPregunta& q) {
    // Filled by position, so the order must match the members' declaration; two swapped texts
    // would still compile.
    return {q.idPregunta,       q.preguntaSpain,     q.preguntaIngles,
            q.preguntaFrances,  q.preguntaAleman,    q.preguntaChino,
            q.preguntaItaliano, q.preguntaPortugues, q.valoracionPregunta};
}

std::array<std::string_view, 7> QuestionView::texts() const {
    return {preguntaSpain, preguntaIngles,   preguntaFrances,  preguntaAleman,
            preguntaChino, preguntaItaliano, preguntaPortugues};
}

ItemPregunta QuestionView::owned() const {
    ItemPregunta q;
    q.idPregunta = std::string(idPregunta);
    q.preguntaSpain = std::string(preguntaSpain);
    q.preguntaIngles = std::string(preguntaIngles);
    q.preguntaFrances = std::string(preguntaFrances);
    q.preguntaAleman = std::string(preguntaAleman);
    q.preguntaChino = std::string(preguntaChino);
    q.preguntaItaliano = std::string(preguntaItaliano);
    q.preguntaPortugues = std::string(preguntaPortugues);
    q.valoracionPregunta = valoracionPregunta;
    return q;
}

} // namespace party

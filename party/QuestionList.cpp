/*
 * Keeps questions as views into texts held by the same shared body, so copying a list copies no
 * text; an append first gives the list a body of its own if others share it.
 */
#include "party/QuestionList.hpp"

#include <array>
#include <string>

namespace party {

QuestionList::QuestionList(engine::SharedText text, std::vector<QuestionView> questions)
    : body_(std::make_shared<Body>()) {
    body_->texts.push_back(std::move(text));
    body_->questions = std::move(questions);
}

void QuestionList::push_back(const ItemPregunta& q) {
    if (!body_) {
        body_ = std::make_shared<Body>();
    } else if (body_.use_count() > 1) {
        body_ = std::make_shared<Body>(*body_);
    }
    const std::array<const std::string*, 8> fields = {
        &q.idPregunta,     &q.preguntaSpain, &q.preguntaIngles,   &q.preguntaFrances,
        &q.preguntaAleman, &q.preguntaChino, &q.preguntaItaliano, &q.preguntaPortugues};
    std::string joined;
    for (const std::string* field : fields) {
        joined += *field;
    }
    // The views are cut from the finished text, not from `joined`, because moving a short
    // std::string can move its characters.
    engine::SharedText text(std::move(joined));
    std::array<std::string_view, 8> views;
    std::size_t at = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Fields of 2, 5 and 4 bytes start at 0, 2 and 7.
        views[i] = text.view().substr(at, fields[i]->size());
        at += fields[i]->size();
    }
    body_->texts.push_back(std::move(text));
    body_->questions.push_back({views[0], views[1], views[2], views[3], views[4], views[5],
                                views[6], views[7], q.valoracionPregunta});
}

} // namespace party

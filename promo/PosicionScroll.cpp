/*
 * Copies the position of a reference object onto the scroll content, once at start and again each
 * time IrPosicionCentral is called.
 */
#include "promo/PosicionScroll.hpp"

namespace promo {

void PosicionScroll::declareOperations(engine::OperationTable& table) {
    table.add("IrPosicionCentral", &PosicionScroll::IrPosicionCentral);
    table.add("IrPosicionInicial", &PosicionScroll::IrPosicionInicial);
}

void PosicionScroll::start() {
    IrPosicionCentral();
}

void PosicionScroll::IrPosicionCentral() {
    engine::GameObject* content = objetoContentPanel.get();
    engine::GameObject* centre = objetoPosicionCentral.get();
    if (!content || !centre) {
        return;
    }
    content->transform().localPosition = centre->transform().localPosition;
    // The anchored position is copied too when both objects have a rect; otherwise the local
    // position alone is used.
    if (content->hasRect() && centre->hasRect()) {
        content->rect().anchoredPosition = centre->rect().anchoredPosition;
    }
}

} // namespace promo

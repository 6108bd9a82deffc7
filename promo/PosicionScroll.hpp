#pragma once

#include "engine/Component.hpp"

namespace promo {

// Brings a scroll view's content back to a central position.
class PosicionScroll : public engine::ComponentOf<PosicionScroll> {
public:
    engine::Ref<engine::GameObject> objetoContentPanel;
    engine::Ref<engine::GameObject> objetoPosicionCentral;

    static void declareOperations(engine::OperationTable& table);

    void start() override;

    void IrPosicionCentral();
    void IrPosicionInicial() {}
};

} // namespace promo

#pragma once

#include "engine/Component.hpp"

namespace promo {

// Shows one of three scroll views (all, free, paid games) and hides the other two.
class ActivaDesactivaScroll : public engine::ComponentOf<ActivaDesactivaScroll> {
public:
    engine::Ref<engine::GameObject> scrollPaid;
    engine::Ref<engine::GameObject> scrollFree;
    engine::Ref<engine::GameObject> scrollAll;

    static void declareOperations(engine::OperationTable& table);

    void start() override;

    void ActivaAplicacionesAll();
    void ActivaAplicacionesFree();
    void ActivaAplicacionesPaid();

private:
    void show(bool all, bool free, bool paid);
};

} // namespace promo

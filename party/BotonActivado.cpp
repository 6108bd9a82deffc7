/*
 * Switches on the indicator and title of one filter button and switches off those of the others.
 * The indicator depends on the preference named by the EstadoBotonFiltro on the same object, while
 * the title is switched without a check. With seActivaSoloPrincipio set, both also happen at
 * start.
 */
#include "party/BotonActivado.hpp"

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "promo/EstadoBotonFiltro.hpp"

namespace party {

namespace {

void setAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& ref : objects) {
        if (engine::GameObject* o = ref.get()) {
            o->setActive(active);
        }
    }
}

void show(const engine::Ref<engine::GameObject>& ref) {
    if (engine::GameObject* o = ref.get()) {
        o->setActive(true);
    }
}

} // namespace

void BotonActivado::declareOperations(engine::OperationTable& table) {
    table.add("IndicaBotonActivado", &BotonActivado::IndicaBotonActivado);
    table.add("IndicaTituloActivo", &BotonActivado::IndicaTituloActivo);
}

void BotonActivado::start() {
    if (seActivaSoloPrincipio) {
        IndicaBotonActivado();
        IndicaTituloActivo();
    }
}

void BotonActivado::IndicaBotonActivado() {
    auto* filter = getComponent<promo::EstadoBotonFiltro>();
    // Only a stored 1 marks the button; otherwise the indicators stay as they are.
    if (!filter || engine().prefs().getInt(filter->keyBotonFiltro, 0) != 1) {
        return;
    }
    // Hiding comes first, so this button's own indicator may also be in the list.
    setAllActive(otrosIndicadores, false);
    show(indicaBotonActivo);
}

void BotonActivado::IndicaTituloActivo() {
    setAllActive(otrosTextosTitulos, false);
    show(indicaTituloActivo);
}

} // namespace party

/*
 * Writes a popup's level into the back-key controller found through `objAtrasAndroid`. `start`
 * registers the popup by way of `AsignandoPanelSalir`, which can also be called by name, and
 * `onDisable` sets `esBotonSalir` again once the popup has appeared.
 */
#include "shell/AsignaPanelSalir.hpp"

#include "engine/Engine.hpp"
#include "shell/botonAtrasAndroid.hpp"

namespace shell {

void AsignaPanelSalir::declareOperations(engine::OperationTable& table) {
    table.add("AsignandoPanelSalir", &AsignaPanelSalir::AsignandoPanelSalir);
}

botonAtrasAndroid* AsignaPanelSalir::controller() const {
    engine::GameObject* object = objAtrasAndroid.get();
    return object ? object->getComponent<botonAtrasAndroid>() : nullptr;
}

void AsignaPanelSalir::start() {
    appeared_ = true;
    AsignandoPanelSalir();
}

void AsignaPanelSalir::onDisable() {
    if (!appeared_) {
        return;
    }
    if (botonAtrasAndroid* back = controller()) {
        back->esBotonSalir = true;
    }
}

void AsignaPanelSalir::AsignandoPanelSalir() {
    botonAtrasAndroid* back = controller();
    if (!back) {
        engine().log().warning("AsignaPanelSalir on " + gameObject().name() +
                               ": objAtrasAndroid carries no botonAtrasAndroid");
        return;
    }
    // At most one level holds. With both `esSecundario` and `esTerciario` set, or
    // `esPoliticaInicio` together with either, none does and the controller is left untouched.
    const bool primary = !esSecundario && !esTerciario;
    const bool secondary = esSecundario && !esTerciario && !esPoliticaInicio;
    const bool tertiary = !esSecundario && esTerciario && !esPoliticaInicio;
    if (!primary && !secondary && !tertiary) {
        return;
    }
    back->esBotonSalir = false;
    back->esBotonPoliticaInicio = false;
    back->cerrarPopupActivoPrimario = primary;
    back->cerrarPopupActivoSecundario = secondary;
    back->cerrarPopupActivoTerciario = tertiary;
    // A reference, so the assignment below changes the controller's own field for the chosen
    // level; the other two popup fields keep their values.
    engine::Ref<engine::GameObject>& slot = primary     ? back->popupActivoPrimario
                                            : secondary ? back->popupActivoSegundario
                                                        : back->popupActivoTerciario;
    slot = gameObject();
    // Both flags false and `esPoliticaInicio` true still counts as primary, with the policy flag
    // raised again after the reset above.
    if (primary && esPoliticaInicio) {
        back->esBotonPoliticaInicio = true;
        back->esBotonAceptarPolitica = false;
    }
}

} // namespace shell

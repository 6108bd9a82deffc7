/*
 * Drives the main menu by testing a table of tap areas in onGui() and calling the press method of
 * the one hit. A press plays the button's effect, then opens a panel, calls an action set by the
 * scene or starts the delayed load of the game. Two gates stop the buttons: botonesMenuActivos,
 * which opening a panel clears, and the count of open popups.
 */
#include "ballgame/mainMenuController.hpp"

#include "ballgame/MenuLayout.hpp"
#include "ballgame/MenuPanel.hpp"
#include "ballgame/botonGeneric.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/Animator.hpp"
#include "engine/ui/Gui.hpp"
#include "engine/ui/UiSystem.hpp"

namespace ballgame {

// A botonGeneric takes precedence; the Animator's trigger is used only without one.
void mainMenuController::animaBoton(const Object& button) {
    engine::GameObject* object = button.get();
    if (!object) {
        return;
    }
    if (auto* effect = object->getComponent<botonGeneric>()) {
        effect->pulsarBotonGenerico();
    } else if (auto* animator = object->getComponent<engine::ui::Animator>()) {
        animator->setTrigger("Pressed");
    }
}

void mainMenuController::declareOperations(engine::OperationTable& table) {
    // cierraPopup() invokes the method by this string, so the two must match.
    table.add("ReactivaBotones", &mainMenuController::ReactivaBotones);
}

void mainMenuController::ReactivaBotones() {
    // Counts rather than flags, so with two popups open the first to close leaves the menu
    // blocked. Stopping at 0 matters: from -1, the next abrePopup() would give 0 and block
    // nothing.
    if (popupsAbiertos_ > 0) {
        --popupsAbiertos_;
    }
}

void mainMenuController::onGui() {
    if (!botonesMenuActivos || hayPopup()) {
        return;
    }
    auto* gui = engine().services().get<engine::ui::Gui>();
    if (!gui) {
        return;
    }
    struct Entry {
        float x, y, w, h;
        void (mainMenuController::*press)();
        // Pointers to members let the table be one constant shared by all instances; the object is
        // supplied when an entry is used.
        Object mainMenuController::*drawn;
        menulayout::Button shown;
    };
    using M = mainMenuController;
    using B = menulayout::Button;
    static constexpr Entry kButtons[] = {
        {0.25f, 0.6f, 0.5f, 0.15f, &M::pulsaJugar, &M::botonJugar, B::Play},
        {0.08f, 0.83f, 0.18f, 0.15f, &M::pulsaTienda, &M::cuadroTienda, B::Shop},
        {0.3f, 0.83f, 0.18f, 0.15f, &M::pulsaPoderes, &M::cuadroPoderes, B::Powers},
        {0.52f, 0.83f, 0.18f, 0.15f, &M::pulsaPremios, &M::cuadroPremios, B::Prizes},
        {0.74f, 0.83f, 0.18f, 0.15f, &M::pulsaRanking, &M::cuadroRanking, B::Ranking},
        {0.01f, 0.01f, 0.14f, 0.12f, &M::pulsaSalir, &M::botonSalir, B::Leave},
        {0.16f, 0.01f, 0.33f, 0.12f, &M::pulsaSorpresa, &M::botonSorpresa, B::Coins},
        {0.85f, 0.01f, 0.14f, 0.12f, &M::pulsaSetting, &M::botonSetting, B::Settings},
    };
    const auto* ui = engine().services().get<engine::ui::UiSystem>();
    const float scale = ui ? ui->readability().textScale : 1;
    for (const Entry& b : kButtons) {
        menulayout::Box at{b.x, b.y, b.w, b.h};
        if (scale > 1) {
            // The menu moved its buttons for larger text: the tap areas go with them.
            constexpr float kPad = 0.005f;
            at = menulayout::shown(b.shown, scale);
            // Grows the area evenly on all sides: x 0.1 and width 0.2 become 0.095 and 0.21, so
            // the centre stays put.
            at = {at.x - kPad, at.y - kPad, at.w + 2 * kPad, at.h + 2 * kPad};
        }
        if (gui->button(at.x, at.y, at.w, at.h, (this->*b.drawn).get())) {
            (this->*b.press)();
            // A press that opened a panel stops the rest of the menu at once.
            if (!botonesMenuActivos) {
                return;
            }
        }
    }
}

void mainMenuController::pulsaJugar() {
    animaBoton(botonJugar);
    retrasoAntesJugar();
}

void mainMenuController::pulsaTienda() {
    abrePanel(cuadroTienda, panelShopping);
}
void mainMenuController::pulsaRanking() {
    abrePanel(cuadroRanking, panelRanking);
}
void mainMenuController::pulsaSetting() {
    abrePanel(botonSetting, panelSettings);
}

void mainMenuController::pulsaPoderes() {
    animaBoton(cuadroPoderes);
    // Calling an empty std::function throws, so a button without an action only plays its effect.
    if (accionPoderes) {
        accionPoderes();
    }
}

void mainMenuController::pulsaPremios() {
    animaBoton(cuadroPremios);
    if (accionPremios) {
        accionPremios();
    }
}

void mainMenuController::pulsaSalir() {
    animaBoton(botonSalir);
    if (accionSalir) {
        accionSalir();
    }
}

void mainMenuController::pulsaSorpresa() {
    animaBoton(botonSorpresa);
    if (accionSorpresa) {
        accionSorpresa();
    }
}

void mainMenuController::abrePanel(const Object& button, const Object& panel) {
    animaBoton(button);
    // Stays false once the panel slides in, so whatever closes the panel has to set it again.
    botonesMenuActivos = false;
    if (engine::GameObject* object = panel.get()) {
        if (auto* slide = object->getComponent<MenuPanel>()) {
            slide->moverSetting();
            return;
        }
    }
    // Without its panel the menu would stay blocked for good.
    engine().log().warning("mainMenuController: a menu panel is missing");
    botonesMenuActivos = true;
}

void mainMenuController::retrasoAntesJugar() {
    // A second press during the wait would start a second load.
    if (cargando_) {
        return;
    }
    // Nothing in this class clears it, so play works once for each menu instance.
    cargando_ = true;
    startRoutine(jugar());
}

engine::Routine mainMenuController::jugar() {
    co_await engine::seconds(kPlayDelay);
    // escenaJugar is read after the wait, so a change made during it still counts.
    engine().loadScene(escenaJugar);
}

} // namespace ballgame

/*
 * Finds scene objects by name and carries out the steps between a group screen and the main menu:
 * hiding the menu's back-key object on the way in, stopping the voice and showing that object
 * again on the way out. It also answers what questions a category has and whether it can be
 * played.
 */
#include "party/GroupScreens.hpp"

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/input/Input.hpp"
#include "party/ControlaJuego.hpp"
#include "party/ControladorJuegoVerdades.hpp"
#include "party/ObjectParts.hpp"

namespace party::groupscreens {

namespace {

// Depth first, the object itself before its children, so the first match in tree order wins when a
// name is repeated.
engine::GameObject* findUnder(engine::GameObject& object, std::string_view name) {
    if (object.name() == name) {
        return &object;
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        if (engine::GameObject* found = findUnder(object.child(i), name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

engine::GameObject* find(engine::Engine& e, std::string_view name) {
    for (std::size_t i = 0; i < e.rootCount(); ++i) {
        engine::GameObject& root = e.root(i);
        // A root about to be destroyed is passed over, so a live root holding the same name is
        // found instead.
        if (root.destroyPending()) {
            continue;
        }
        if (engine::GameObject* found = findUnder(root, name)) {
            return found;
        }
    }
    return nullptr;
}

bool takeBack(engine::Engine& e) {
    auto* input = e.services().get<engine::input::Input>();
    if (!input || !input->backReleasedThisFrame()) {
        return false;
    }
    input->consumeBack();
    return true;
}

void holdMenuBackKey(ControlaJuego* game) {
    if (game) {
        parts::setShown(game->objetoAtrasJuegoActivo, false);
    }
}

void openMenu(ControlaJuego* game) {
    if (!game) {
        return;
    }
    game->ParaPreguntaVoz();
    parts::setShown(game->objetoAtrasJuegoActivo, true);
    game->ApareceMenuPrincipal();
}

// The shared empty list gives the reference something lasting to point to when there is no round;
// otherwise it points into the round component and must not outlive it.
const QuestionList& questionsOf(const ItemCategoria& category) {
    static const QuestionList none;
    const auto* round = parts::of<ControladorJuegoVerdades>(category.popupJuegoCategoria);
    return round ? round->preguntas : none;
}

bool unlocked(engine::Engine& e, const ItemCategoria& category) {
    return category.empiezaDesbloqueado || e.prefs().getInt(category.KeyCateBoton, 0) == 1;
}

} // namespace party::groupscreens

/*
 * Turns a hit on a scene object into the action of the button it stands for. pressButtonsUnder
 * compares the object's name with the buttons in a fixed table, and runButton carries out a
 * matching row: sound and animation first, then speech, then either the record reset or an
 * operation started by name after a delay. The rows hold member pointers, so one shared table
 * serves the current objects and clips of any manager.
 */
#include "cardmatch/GameManager.hpp"
#include "cardmatch/SceneObjects.hpp"
#include "engine/Engine.hpp"

namespace PairFlip {

using engine::GameObject;
using namespace objects;

namespace {

// A missing clip counts as zero seconds, so the operation that follows it gets no delay.
double lengthOf(const AnimClip& clip) {
    return clip ? clip->length() : 0.0;
}

} // namespace

// One row of the button table: which button, what its press animates, what is said, and which
// operation follows once the animation named by `delay` has had its time.
struct GameManager::ButtonRule {
    // Hit animates the object that was pressed; the other two animate the whole panel the button
    // belongs to.
    enum class Animates { Hit, LostPanel, WonPanel };
    Object GameManager::*button;
    Animates animates;
    AnimClip GameManager::*clip;
    const char* spoken;
    // Null: the record reset, at once.
    const char* then;
    // Can differ from the clip that is played: the won panel's home button plays AnimHomeTriunfo
    // but waits for the length of animSalePerdido.
    AnimClip GameManager::*delay;
};

void GameManager::pressButtonsUnder(GameObject& hit) {
    using A = ButtonRule::Animates;
    using G = GameManager;
    // The operation names are plain strings, so the compiler does not check them against the
    // methods; renaming an operation means changing its rows too.
    static const ButtonRule kButtons[] = {
        {&G::BotonReiniciarScore, A::Hit, &G::AnimSalirMP, nullptr, nullptr, nullptr},
        {&G::botonStartMenuPrincipal, A::Hit, &G::AnimJugarMP, "Comienza la partida", "Empieza",
         &G::AnimJugarMP},
        {&G::botonJugarPerdio, A::LostPanel, &G::AnimJugarPerdido, "Comienza la Partida", "Empieza",
         &G::animSalePerdido},
        {&G::botonJugarTriunfado, A::WonPanel, &G::AnimJugarTriunfo, "Comienza la Partida",
         "Empieza", &G::animSalePerdido},
        {&G::botonHomePerdido, A::LostPanel, &G::AnimHomePerdido, "Reiniciando partida",
         "MenuPrincipal", &G::animSalePerdido},
        {&G::botonHomeTriunfado, A::WonPanel, &G::AnimHomeTriunfo, "Reiniciando partida",
         "MenuPrincipal", &G::animSalePerdido},
        {&G::botonHomeJuego, A::Hit, &G::AnimHomeJuego, "Reiniciando partida", "MenuPrincipal",
         &G::animSalePerdido},
        {&G::botonSalirJuego, A::Hit, &G::AnimSalirJuego, nullptr, "SalirAplicacion",
         &G::AnimSalirMP},
        {&G::botonSalirMenuPrincipal, A::Hit, &G::AnimSalirMP, nullptr, "SalirAplicacion",
         &G::AnimSalirMP},
        {&G::botonSalirPerdido, A::LostPanel, &G::AnimSalirPerdido, nullptr, "SalirAplicacion",
         &G::AnimSalirMP},
        {&G::botonSalirTriunfado, A::WonPanel, &G::AnimSalirTriunfo, nullptr, "SalirAplicacion",
         &G::AnimSalirMP},
    };
    const engine::Ref<GameObject> hitRef(hit);
    // The loop goes on after a match, so two buttons that share a name would both run.
    for (const ButtonRule& rule : kButtons) {
        const Object& button = this->*rule.button;
        // An action may have destroyed what was hit (the exit button's scene change does not).
        if (hitRef && button && button->name() == hitRef->name()) {
            runButton(rule, *hitRef);
        }
    }
}

void GameManager::runButton(const ButtonRule& rule, GameObject& hit) {
    // A panel reference may be empty, which makes this null; BotonPulsado then still plays the
    // sound and skips the animation.
    GameObject* animated = &hit;
    if (rule.animates == ButtonRule::Animates::LostPanel) {
        animated = panelHasPerdido.get();
    } else if (rule.animates == ButtonRule::Animates::WonPanel) {
        animated = panelHasTriunfado.get();
    }
    BotonPulsado(animated, this->*rule.clip);
    if (rule.spoken) {
        speak(rule.spoken);
    }
    // Must return before the invoke below: the reset row has a null delay pointer, which may not
    // be applied to this.
    if (!rule.then) {
        resetRecord();
        return;
    }
    invoke(rule.then, lengthOf(this->*rule.delay));
}

void GameManager::BotonPulsado(GameObject* Boton, const AnimClip& animacion) {
    play(sonidoBoton);
    if (Boton) {
        playClip(*Boton, animacion);
    }
}

} // namespace PairFlip

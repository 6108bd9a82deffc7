#pragma once

#include "engine/GameObject.hpp"

namespace party {

class ControlaJuego;
class ControladorJuegoVerdades;
struct ItemCategoria;

// Wires one catalogue entry to its freshly made button and game panel: the record learns the
// parts, the button and the panel get the controller's settings, the entry's texts and keys.
class CategoriaCableada {
public:
    CategoriaCableada(ControlaJuego& controller, ItemCategoria& record, engine::GameObject& button,
                      engine::GameObject& panel)
        : controller_(controller), record_(record), button_(button), panel_(panel) {}

    void wire();

private:
    template <class T>
    T* part(engine::GameObject& object, const char* what) const;

    void wireOpener();
    void wireButtonParts();
    void wireMusic();
    void wireRoundParts(ControladorJuegoVerdades& round);
    void loadQuestions(ControladorJuegoVerdades& round);
    void handSettings(ControladorJuegoVerdades& round);
    void paint();
    void handKeys(ControladorJuegoVerdades* round);
    void reopenIfNotPassed(const ControladorJuegoVerdades* round);
    void startUnlocked();
    void localise();

    ControlaJuego& controller_;
    ItemCategoria& record_;
    engine::GameObject& button_;
    engine::GameObject& panel_;
};

} // namespace party

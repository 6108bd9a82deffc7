#pragma once

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"

namespace party {

// The language chooser: one control per language stores its index, and 0.2 s later every tagged
// text and logo is refreshed and the long text panel goes back to its top.
class idioma : public engine::ComponentOf<idioma> {
public:
    engine::Ref<engine::GameObject> contentPolitica;
    float posicionY = 0;

    static void declareOperations(engine::OperationTable& table);

    void IdiomaSpain() { choose(0); }
    void IdiomaIngles() { choose(1); }
    void IdiomaFrances() { choose(2); }
    void IdiomaAleman() { choose(3); }
    void IdiomaChino() { choose(4); }
    void IdiomaItaliano() { choose(5); }
    void IdiomaPortugues() { choose(6); }

    void CambiandoLosIdiomasDeTextos();
    void ConfiguraPanelAlto();

private:
    void choose(int index);
};

} // namespace party

#pragma once

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"

namespace party {

// The family-mode button: a tap does nothing, the setting flips only after the button has been
// held for `segundosPulsado` (a ring fills meanwhile), so a stray tap cannot turn it off. The
// scene is then built again, with or without the adult categories; no progress is touched.
class FamilyModeSwitch : public engine::ComponentOf<FamilyModeSwitch> {
public:
    static void declareOperations(engine::OperationTable& table);

    float segundosPulsado = 2;
    // The button whose press is timed.
    engine::Ref<engine::GameObject> boton;
    // A radially filled image showing how long it has been held.
    engine::Ref<engine::GameObject> anilloRelleno;
    // Shown while family mode is on.
    engine::Ref<engine::GameObject> marcaActiva;
    // Shown while the button is held: what letting go too early means.
    engine::Ref<engine::GameObject> avisoActivar;
    engine::Ref<engine::GameObject> avisoDesactivar;
    std::string escenaRecarga = "party";

    void onEnable() override;
    void update() override;
    void RecargaEscena();

private:
    void show(float fraction, bool held);

    float held_ = 0;
    bool flipped_ = false;
};

} // namespace party

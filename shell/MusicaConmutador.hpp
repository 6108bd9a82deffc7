#pragma once

#include "engine/Component.hpp"

#include <vector>

namespace shell {

// A music on/off toggle. Every toggle of the scene shows the same state: a strike-through mark
// while music is off. Music is muted by volume, never stopped, so it comes back where it is.
class MusicaConmutador : public engine::ComponentOf<MusicaConmutador> {
public:
    static constexpr const char* kTag = "ACTIVAR_MUSICA";

    engine::Ref<engine::GameObject> objetoTachar;
    // Collected when needed: the objects tagged "musica" and "ACTIVAR_MUSICA".
    std::vector<engine::Ref<engine::GameObject>> objetosMusicas;
    std::vector<engine::Ref<engine::GameObject>> objetosActivaMusica;

    static void declareOperations(engine::OperationTable& table);

    void start() override;
    void onEnable() override;

    // The toggle control's action.
    void ConmutaSonido();
    // Applies the stored setting to every toggle and music source.
    void EstadoActualMusica();

private:
    void collect();
    void showMarks(bool shown);
    // 0, or each source's own EstadoMusica.volumenMaximo.
    void setMusicVolumes(bool on);

    bool started_ = false;
};

} // namespace shell

#pragma once

#include "engine/Component.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"

namespace ballgame {

// The two doors over the drop opening, closed while the hourglass holds the balls back.
class puertas : public engine::ComponentOf<puertas> {
public:
    engine::Ref<engine::audio::AudioSource> source;
    engine::audio::ClipPtr sonidoAbre;
    engine::audio::ClipPtr sonidoCierra;
    engine::Ref<engine::GameObject> puertaIzquierda;
    engine::Ref<engine::GameObject> puertaDerecha;

    static constexpr float kDoorHeight = 2.68f;
    static constexpr float kClosedX = 1.772f;
    static constexpr float kOpenX = 5;

    static void declareOperations(engine::OperationTable& table);
    void awake() override;

    void CierraPuertas();
    void AbrePuertas();

private:
    void moveDoors(float x, const engine::audio::ClipPtr& sound);
};

} // namespace ballgame

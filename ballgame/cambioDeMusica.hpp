#pragma once

#include "engine/Component.hpp"
#include "engine/audio/AudioClip.hpp"

namespace ballgame {

// Belongs to the win or game-over popup: when it opens, the level music changes to its own, and
// the win popup shows the stars of the level.
class cambioDeMusica : public engine::ComponentOf<cambioDeMusica> {
public:
    engine::Ref<engine::GameObject> objetoMusicaFondo;
    engine::audio::ClipPtr nuevaMusica;
    engine::Ref<engine::GameObject> objetoPuntuacion;
    engine::Ref<engine::GameObject> estrellaIzquierda;
    engine::Ref<engine::GameObject> estrellaMedia;
    engine::Ref<engine::GameObject> estrellaDerecha;

    void awake() override;
    void start() override;

    // The win popup's name; its live copy ends in "(Clone)", hence compared without case.
    static bool isWinPopup(const std::string& name);
};

} // namespace ballgame

#pragma once

#include "engine/Component.hpp"

namespace engine::audio {
class AudioSource;
}

namespace shell {

// Raises a music source from 0 to `volumenMaximo`, or lowers it from there down to `x`, over
// `tiempoFade` seconds. Setting `subirMusica` to false from outside starts the fade-out.
class fadeMusica : public engine::ComponentOf<fadeMusica> {
public:
    // The object with the source; empty: this object.
    engine::Ref<engine::GameObject> musicaSonando;
    bool subirMusica = true;
    float volumenMaximo = 1;
    float tiempoFade = 1;
    // The volume below which a fade-out stops.
    float x = 0;
    // Volume change per second, computed.
    float valorUnidad = 0;

    void start() override;
    void update() override;

private:
    engine::audio::AudioSource* source() const;
    bool musicOff() const;
};

} // namespace shell

/*
 * Moves the volume of one AudioSource a little in each frame. start settles the source, the speed
 * and the first volume; update then raises or lowers it depending on subirMusica, which may change
 * midway. A stored music-off setting starts the volume at 0 and stops it rising.
 */
#include "shell/fadeMusica.hpp"

#include "engine/Engine.hpp"
#include "engine/audio/AudioSource.hpp"
#include "shell/MusicSetting.hpp"

#include <algorithm>

namespace shell {

engine::audio::AudioSource* fadeMusica::source() const {
    engine::GameObject* music = musicaSonando.get();
    return music ? music->getComponent<engine::audio::AudioSource>() : nullptr;
}

// The player's "off" wins over the fade: a fade never makes muted music audible.
bool fadeMusica::musicOff() const {
    return music_setting::storedOff(engine().prefs());
}

void fadeMusica::start() {
    if (!musicaSonando) {
        musicaSonando = engine::Ref<engine::GameObject>(gameObject());
    }
    engine::audio::AudioSource* music = source();
    if (!music) {
        engine().log().warning("fadeMusica on " + gameObject().name() + ": no AudioSource to fade");
        return;
    }
    // The speed is the full range over the time: volumenMaximo 0.8 with tiempoFade 2 gives 0.4 per
    // second, so a frame of 0.05 s moves the volume by 0.02. A zero time would divide by zero.
    if (tiempoFade > 0) {
        valorUnidad = volumenMaximo / tiempoFade;
    } else {
        engine().log().warning("fadeMusica on " + gameObject().name() +
                               ": tiempoFade is not positive; the volume is set without a fade");
        valorUnidad = 0;
    }
    const bool instant = valorUnidad == 0;
    music->volume = subirMusica && !instant ? 0.0f : volumenMaximo;
    if (musicOff()) {
        music->volume = 0;
    }
}

void fadeMusica::update() {
    engine::audio::AudioSource* music = source();
    if (!music) {
        return;
    }
    const auto step = static_cast<float>(valorUnidad * engine().time().deltaTime);
    // The source keeps its volume within 0..1, as the mixer would.
    if (subirMusica) {
        if (music->volume <= volumenMaximo && !musicOff()) {
            music->volume = std::clamp(music->volume + step, 0.0f, 1.0f);
        }
    } else if (music->volume >= x) {
        // The clamp ends the fade at exactly 0 when x is 0, the value cambioEscena waits for.
        music->volume = std::clamp(music->volume - step, 0.0f, 1.0f);
    }
}

} // namespace shell

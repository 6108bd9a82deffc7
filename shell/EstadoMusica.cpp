#include "shell/EstadoMusica.hpp"

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/audio/AudioSource.hpp"
#include "shell/MusicSetting.hpp"

namespace shell {

void EstadoMusica::awake() {
    // Its own source first: with several music sources, each one's setting lands on itself
    // rather than all of them on the first source found.
    auto* source = getComponent<engine::audio::AudioSource>();
    if (!source) {
        engine::GameObject* music = engine().findWithTag(kTag);
        source = music ? music->getComponent<engine::audio::AudioSource>() : nullptr;
    }
    if (!source) {
        engine().log().warning("EstadoMusica on " + gameObject().name() +
                               ": no music source to set");
        return;
    }
    const int stored = engine().prefs().getInt(music_setting::kKey, music_setting::kOff);
    if (stored == music_setting::kOff) {
        source->volume = 0;
    } else if (stored == music_setting::kOn) {
        source->volume = volumenMaximo;
    }
}

} // namespace shell

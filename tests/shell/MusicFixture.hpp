#pragma once

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/RecordingAudioDevice.hpp"
#include "shell/EstadoMusica.hpp"
#include "shell/MusicaConmutador.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace musictest {

using engine::GameObject;
using engine::audio::AudioSource;

// An engine with the recording audio device, and the scene parts the music settings act on.
class MusicFixture : public testkit::EngineTest {
protected:
    std::shared_ptr<engine::audio::RecordingAudioDevice> audio =
        std::make_shared<engine::audio::RecordingAudioDevice>();

    MusicFixture() { engine().services().set<engine::audio::AudioDevice>(audio); }

    engine::Prefs& prefs() { return engine().prefs(); }

    engine::audio::ClipPtr clip(const std::string& name) {
        return engine::audio::AudioClip::fromPcm(name, std::vector<std::int16_t>(1000), 1, 1000,
                                                 engine().log());
    }

    // A looping background music source tagged "musica", playing its clip `name` from the start.
    AudioSource& music(const std::string& name, float volumenMaximo) {
        GameObject& o = engine().createObject(name);
        o.setTag("musica");
        auto& source = o.addComponent<AudioSource>();
        source.clip = clip(name);
        source.loop = true;
        o.addComponent<shell::EstadoMusica>().volumenMaximo = volumenMaximo;
        return source;
    }

    // A toggle tagged "ACTIVAR_MUSICA" with its strike-through mark as a child.
    shell::MusicaConmutador& toggle(const std::string& name, GameObject* parent = nullptr) {
        GameObject& o = engine().createObject(name, parent);
        o.setTag("ACTIVAR_MUSICA");
        auto& conmutador = o.addComponent<shell::MusicaConmutador>();
        conmutador.objetoTachar = &engine().createObject(name + "Tachar", &o);
        return conmutador;
    }

    static bool markShown(const shell::MusicaConmutador& t) { return t.objetoTachar->activeSelf(); }

    // The volume the device plays the last started voice of that clip at; -1 when it is not
    // sounding any more.
    float heard(const std::string& clipName) const {
        float volume = -1;
        for (const auto& e : audio->events()) {
            if (e.kind == engine::audio::AudioEvent::Kind::Play && e.clip == clipName) {
                volume = audio->volumeOf(e.voice);
            }
        }
        return volume;
    }

    std::size_t stops() const {
        std::size_t n = 0;
        for (const auto& e : audio->events()) {
            n += e.kind == engine::audio::AudioEvent::Kind::Stop ? 1 : 0;
        }
        return n;
    }
};

} // namespace musictest

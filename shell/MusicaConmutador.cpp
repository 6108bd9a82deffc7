/*
 * Keeps the stored music setting, the volume of the sources tagged musica and the strike-through
 * marks of the tagged toggles in step. ConmutaSonido flips all three, while EstadoActualMusica
 * applies the stored value without changing it. Both collect the tagged objects anew before
 * touching them. Once started, a toggle that is enabled again refreshes only its own mark.
 */
#include "shell/MusicaConmutador.hpp"

#include "engine/Engine.hpp"
#include "engine/audio/AudioSource.hpp"
#include "shell/EstadoMusica.hpp"
#include "shell/MusicSetting.hpp"

namespace shell {

namespace {

std::vector<engine::Ref<engine::GameObject>> tagged(engine::Engine& engine, const char* tag) {
    std::vector<engine::Ref<engine::GameObject>> found;
    for (engine::GameObject* object : engine.findAllWithTag(tag)) {
        found.emplace_back(object);
    }
    return found;
}

} // namespace

void MusicaConmutador::declareOperations(engine::OperationTable& table) {
    table.add("ConmutaSonido", &MusicaConmutador::ConmutaSonido);
    table.add("EstadoActualMusica", &MusicaConmutador::EstadoActualMusica);
}

void MusicaConmutador::start() {
    // Until this is set onEnable does nothing, which leaves the first showing to
    // EstadoActualMusica.
    started_ = true;
    EstadoActualMusica();
}

void MusicaConmutador::onEnable() {
    // A toggle that was hidden while another one changed the setting shows it again when it
    // comes back; the sources are already right.
    if (!started_) {
        return;
    }
    const int stored = engine().prefs().getInt(music_setting::kKey, music_setting::kOn);
    if (stored == music_setting::kOn || stored == music_setting::kOff) {
        engine::showIfAlive(objetoTachar, stored == music_setting::kOff);
    }
}

// Replaces both lists, so nothing found by an earlier call lingers in them.
void MusicaConmutador::collect() {
    objetosMusicas = tagged(engine(), EstadoMusica::kTag);
    objetosActivaMusica = tagged(engine(), kTag);
}

void MusicaConmutador::EstadoActualMusica() {
    collect();
    // An absent key reads as on here but as off in EstadoMusica, so for a source handled by both,
    // the later one decides its volume.
    const int stored = engine().prefs().getInt(music_setting::kKey, music_setting::kOn);
    if (stored == music_setting::kOn) {
        showMarks(false);
        setMusicVolumes(true);
    } else if (stored == music_setting::kOff) {
        showMarks(true);
        setMusicVolumes(false);
    }
}

// With 1 stored, a press shows the marks, sets the volumes to 0 and stores 0; the next press reads
// 0 and reverses it. An absent key counts as 1. Any other stored value changes nothing.
void MusicaConmutador::ConmutaSonido() {
    collect();
    engine::Prefs& prefs = engine().prefs();
    const int stored = prefs.getInt(music_setting::kKey, music_setting::kOn);
    if (stored == music_setting::kOn) {
        showMarks(true);
        setMusicVolumes(false);
        prefs.setInt(music_setting::kKey, music_setting::kOff);
    } else if (stored == music_setting::kOff) {
        setMusicVolumes(true);
        showMarks(false);
        prefs.setInt(music_setting::kKey, music_setting::kOn);
    }
}

// Reaches each mark through the tagged toggle's own component, so this object's mark changes here
// only if it carries the tag as well.
void MusicaConmutador::showMarks(bool shown) {
    for (const auto& object : objetosActivaMusica) {
        engine::GameObject* toggleObject = object.get();
        auto* toggle = toggleObject ? toggleObject->getComponent<MusicaConmutador>() : nullptr;
        if (!toggle) {
            if (toggleObject) {
                engine().log().warning("MusicaConmutador: " + toggleObject->name() +
                                       " is tagged ACTIVAR_MUSICA but has no MusicaConmutador");
            }
            continue;
        }
        engine::showIfAlive(toggle->objetoTachar, shown);
    }
}

void MusicaConmutador::setMusicVolumes(bool on) {
    for (const auto& object : objetosMusicas) {
        engine::GameObject* music = object.get();
        auto* source = music ? music->getComponent<engine::audio::AudioSource>() : nullptr;
        auto* state = music ? music->getComponent<EstadoMusica>() : nullptr;
        // EstadoMusica is needed only for turning on, because it holds the volume to return to; a
        // source without one can still be muted. This check also keeps the dereference of state
        // below from meeting null.
        if (!source || (on && !state)) {
            if (music) {
                engine().log().warning("MusicaConmutador: " + music->name() +
                                       " is tagged musica but lacks an AudioSource or an "
                                       "EstadoMusica");
            }
            continue;
        }
        source->volume = on ? state->volumenMaximo : 0.0f;
    }
}

} // namespace shell

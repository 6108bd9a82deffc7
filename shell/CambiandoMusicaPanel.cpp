/*
 * Swaps the clip on one music source that lives on another object. Both operations and both
 * lifecycle hooks end in playOnMenuSource and differ only in the clip they pass: start hands over
 * the panel's, onDisable the menu's.
 */
#include "shell/CambiandoMusicaPanel.hpp"

#include "engine/Engine.hpp"
#include "engine/audio/AudioSource.hpp"

namespace shell {

void CambiandoMusicaPanel::declareOperations(engine::OperationTable& table) {
    table.add("CambiandoMusicaDelPanel", &CambiandoMusicaPanel::CambiandoMusicaDelPanel);
    table.add("CambiandoMusicaAlMenu", &CambiandoMusicaPanel::CambiandoMusicaAlMenu);
}

void CambiandoMusicaPanel::start() {
    CambiandoMusicaDelPanel();
}

void CambiandoMusicaPanel::onDisable() {
    CambiandoMusicaAlMenu();
}

void CambiandoMusicaPanel::CambiandoMusicaDelPanel() {
    playOnMenuSource(musicaPanel);
}

void CambiandoMusicaPanel::CambiandoMusicaAlMenu() {
    playOnMenuSource(musicaMenu);
}

// The source keeps its volume, so music that is switched off stays silent with the new track.
void CambiandoMusicaPanel::playOnMenuSource(const engine::audio::ClipPtr& clip) {
    engine::GameObject* music = objetoMusicaMenu.get();
    // The music object may be gone already, or on its way out, when the panel is disabled; that is
    // no error, so nothing is logged.
    if (!music || music->destroyPending()) {
        return;
    }
    auto* source = music->getComponent<engine::audio::AudioSource>();
    if (!source) {
        engine().log().warning("CambiandoMusicaPanel on " + gameObject().name() + ": " +
                               music->name() + " has no AudioSource");
        return;
    }
    // Assigned before play, so that play starts the new clip.
    source->clip = clip;
    source->play();
}

} // namespace shell

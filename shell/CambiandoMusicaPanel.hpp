#pragma once

#include "engine/Component.hpp"
#include "engine/audio/AudioClip.hpp"

namespace shell {

// Plays the panel's own track on the background music source while the panel is up: swapped
// in when the panel is first enabled, swapped back to the menu track each time it is disabled.
class CambiandoMusicaPanel : public engine::ComponentOf<CambiandoMusicaPanel> {
public:
    engine::Ref<engine::GameObject> objetoMusicaMenu;
    engine::audio::ClipPtr musicaMenu;
    engine::audio::ClipPtr musicaPanel;

    static void declareOperations(engine::OperationTable& table);

    void start() override;
    void onDisable() override;

    void CambiandoMusicaDelPanel();
    void CambiandoMusicaAlMenu();

private:
    void playOnMenuSource(const engine::audio::ClipPtr& clip);
};

} // namespace shell

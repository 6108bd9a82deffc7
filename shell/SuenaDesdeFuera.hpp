#pragma once

#include "engine/Component.hpp"
#include "engine/audio/AudioClip.hpp"

namespace shell {

// Plays a control's sound on the shared "Sound" source, so that it is heard to its end even
// when the control is hidden or destroyed by its own click.
class SuenaDesdeFuera : public engine::ComponentOf<SuenaDesdeFuera> {
public:
    static constexpr const char* kSoundTag = "Sound";

    // Empty: the object tagged "Sound".
    engine::Ref<engine::GameObject> objetoPadreSonidos;

    void start() override;

    void SonarDesdeFuera(const engine::audio::ClipPtr& audioclipSonido);
};

} // namespace shell

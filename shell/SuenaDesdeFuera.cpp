#include "shell/SuenaDesdeFuera.hpp"

#include "engine/Engine.hpp"
#include "engine/audio/AudioSource.hpp"

namespace shell {

void SuenaDesdeFuera::start() {
    if (!objetoPadreSonidos) {
        objetoPadreSonidos = engine::Ref<engine::GameObject>(engine().findWithTag(kSoundTag));
    }
}

void SuenaDesdeFuera::SonarDesdeFuera(const engine::audio::ClipPtr& audioclipSonido) {
    // The shared source may belong to a scene that has been replaced since.
    if (!objetoPadreSonidos) {
        objetoPadreSonidos = engine::Ref<engine::GameObject>(engine().findWithTag(kSoundTag));
    }
    engine::GameObject* sounds = objetoPadreSonidos.get();
    auto* source = sounds ? sounds->getComponent<engine::audio::AudioSource>() : nullptr;
    if (source && audioclipSonido) {
        source->playOneShot(audioclipSonido);
    }
}

} // namespace shell

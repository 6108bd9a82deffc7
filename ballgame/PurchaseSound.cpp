/*
 * Plays a purchase sound and tells the caller how long it lasts.
 */
#include "ballgame/PurchaseSound.hpp"

#include "engine/Component.hpp"
#include "engine/audio/AudioSource.hpp"

namespace ballgame {

double playPurchaseSound(const engine::Component& on, const engine::audio::ClipPtr& clip) {
    if (!clip) {
        return 0;
    }
    // Without an audio source nothing sounds, but the clip's length is still returned.
    if (auto* source = on.getComponent<engine::audio::AudioSource>()) {
        source->playOneShot(clip);
    }
    return clip->length();
}

} // namespace ballgame

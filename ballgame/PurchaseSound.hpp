#pragma once

#include "engine/audio/AudioClip.hpp"

namespace engine {
class Component;
}

namespace ballgame {

// Plays `clip` once on the audio source of the component's object; returns the seconds to wait
// before the popup closes (the clip's length, 0 without one).
double playPurchaseSound(const engine::Component& on, const engine::audio::ClipPtr& clip);

} // namespace ballgame

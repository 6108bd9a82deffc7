#pragma once

#include "engine/audio/AudioClip.hpp"

namespace engine {
class Engine;
class Random;
} // namespace engine

namespace party {

class ControlaJuego;

// The clip that greets a matching or a differing answer, from the game controller's lists: drawn
// at random, or the next one in order (the counter wraps at the end of its list; a counter
// already past the end gives none and stays). The counters live on the game controller, so the
// order runs on across categories.
engine::audio::ClipPtr nextAnswerClip(ControlaJuego& game, bool matched, engine::Random& random);

// Plays that clip once on the object tagged "Sound", if there are both.
void playAnswerSound(engine::Engine& engine, ControlaJuego& game, bool matched);

} // namespace party

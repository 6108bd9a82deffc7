/*
 * Picks a clip for a matching or differing answer and plays it on the shared sound object.
 * Matching and differing answers have separate lists and separate counters, so one order does not
 * disturb the other.
 */
#include "party/AnswerSounds.hpp"

#include "engine/Engine.hpp"
#include "engine/Random.hpp"
#include "engine/audio/AudioSource.hpp"
#include "party/ControlaJuego.hpp"

namespace party {

engine::audio::ClipPtr nextAnswerClip(ControlaJuego& game, bool matched, engine::Random& random) {
    const std::vector<engine::audio::ClipPtr>& clips =
        matched ? game.audioCoincide : game.audioNoCoincide;
    const auto count = static_cast<std::int32_t>(clips.size());
    if (game.sonidosDesordenados) {
        return count > 0 ? clips[static_cast<std::size_t>(random.range(0, count))] : nullptr;
    }
    std::int32_t& next = matched ? game.valorSonarSi : game.valorSonarNo;
    // Also covers an empty list, where count is 0 and no counter value passes.
    if (next < 0 || next >= count) {
        return nullptr;
    }
    engine::audio::ClipPtr clip = clips[static_cast<std::size_t>(next)];
    // With three clips the counter runs 0, 1, 2, 0.
    next = next + 1 >= count ? 0 : next + 1;
    return clip;
}

void playAnswerSound(engine::Engine& engine, ControlaJuego& game, bool matched) {
    // Picked before the source is looked up, so the order moves on even when nothing can be
    // played.
    const engine::audio::ClipPtr clip = nextAnswerClip(game, matched, engine.random());
    engine::GameObject* sound = engine.findWithTag("Sound");
    auto* source = sound ? sound->getComponent<engine::audio::AudioSource>() : nullptr;
    if (source && clip) {
        source->playOneShot(clip);
    }
}

} // namespace party

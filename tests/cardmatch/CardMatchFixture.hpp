#pragma once

#include "FakeSpeech.hpp"
#include "cardmatch/Card.hpp"
#include "cardmatch/GameManager.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::audio {
class RecordingAudioDevice;
}

namespace cardtest {

// The card game's scene in a test engine, with a recording audio device and a fake voice.
class CardMatchTest : public testkit::EngineTest {
protected:
    CardMatchTest();

    // Services the scene needs, and its registration; again after t.restart().
    void prepareEngine();
    // Builds the scene and runs its first frame (the menu shows).
    void load();
    PairFlip::GameManager& game();
    engine::GameObject* named(const std::string& name);
    bool active(const std::string& name);
    std::string textOf(const std::string& name);

    // Starts a game and waits until level 1's cards are face up.
    void startGame();
    // Deals `level` at once, face up, as a level change would.
    void dealLevel(int level);

    // Cards still in play: face shown and not turning face down.
    std::vector<PairFlip::Card*> inPlay();
    // Two cards in play showing the same picture; two showing different ones.
    std::pair<PairFlip::Card*, PairFlip::Card*> pair();
    std::pair<PairFlip::Card*, PairFlip::Card*> mismatch();
    // Presses both (as taps on the screen would) and lets the pair resolve.
    void choose(std::pair<PairFlip::Card*, PairFlip::Card*> cards);

    // A press and a release at the centre of the object, as a finger gives them.
    void tap(engine::GameObject& object);
    void back();
    // Waits until the record writes queued so far have landed on the disk.
    void flushRecords();
    // How many times the clip was started (played, looped or as a one-shot).
    int plays(const std::string& clip) const;

    std::shared_ptr<engine::audio::RecordingAudioDevice> audio;
    std::shared_ptr<FakeSpeech> speech;
};

} // namespace cardtest

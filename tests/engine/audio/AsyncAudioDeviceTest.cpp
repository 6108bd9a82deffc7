/*
 * Plays sounds on an audio device whose real device is still being opened on a worker thread, and
 * checks what reaches the real one afterwards. The fixture holds the worker at a promise and
 * supplies the clock, so a test chooses what is asked for before the opening ends, calls openNow
 * and reads the recorded lines. The ending tests share a record with the worker that outlives both
 * devices and tells where and when the inner one closed. The mixer test opens the real SDL mixer
 * and polls for it.
 */
#include "engine/audio/AsyncAudioDevice.hpp"

#include "engine/LingeringWorkers.hpp"
#include "engine/audio/OpenAudioDevice.hpp"
#include "engine/audio/RecordingAudioDevice.hpp"
#include "engine/audio/SdlMixerAudioDevice.hpp"
#include "tests/engine/audio/TestSounds.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <gmock/gmock.h>
#include <thread>

using engine::audio::AsyncAudioDevice;
using engine::audio::PlayMode;
using engine::audio::RecordingAudioDevice;
using testing::ElementsAre;

namespace {

// A device whose opening the test finishes by hand, on a clock the test moves.
class AsyncAudioDeviceTest : public testkit::EngineTest {
protected:
    AsyncAudioDeviceTest()
        : device(
              [this] {
                  auto opened = std::make_shared<RecordingAudioDevice>();
                  // Written on the worker before it waits at the gate. Tests read the pointer
                  // after openNow, when device.opened() shows that this function has returned;
                  // reading it earlier would race with the worker.
                  recording = opened.get();
                  gate.get_future().wait();
                  return opened;
              },
              [this] { return now; }) {}
    // A test that leaves early, at a failed ASSERT for instance, has not opened the gate, and the
    // worker would still be waiting on it while the members are destroyed.
    ~AsyncAudioDeviceTest() override { openNow(); }

    // Lets the worker finish and waits until the device has taken over what waited.
    void openNow() {
        // Tests call this and the destructor calls it again; a second set_value on the same
        // promise would throw.
        if (!released) {
            released = true;
            gate.set_value();
        }
        // Uses the real clock, because the fixture's now stands still unless a test moves it and
        // the loop would never time out.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!device.opened() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    engine::audio::ClipPtr clip(const std::string& name) {
        return audiotest::toneClip(name, 1.0, engine().log());
    }

    std::promise<void> gate;
    bool released = false;
    // In seconds. It moves only when a test adds to it, which makes the age of a waiting sound
    // exact.
    double now = 100;
    RecordingAudioDevice* recording = nullptr;
    // Declared last: the worker may run the opening function as soon as this is built, and that
    // function uses gate and recording through this. It is also destroyed first, while they still
    // exist.
    AsyncAudioDevice device;
};

TEST_F(AsyncAudioDeviceTest, MusicAskedForWhileOpeningStartsFromTheBeginningWithItsLatestVolume) {
    const auto music = device.play(clip("music"), 1, PlayMode::Loop);
    ASSERT_TRUE(music);
    EXPECT_EQ(device.opened(), nullptr);
    EXPECT_TRUE(device.isLive(music)) << "a waiting sound counts as started";
    EXPECT_EQ(device.position(music), 0.0);
    device.setVolume(music, 0.3f);
    // A loop is not dropped for having waited; it starts late, from its beginning. The volume set
    // meanwhile is part of the start, so one line is recorded and no separate volume line.
    now += 5;
    openNow();
    EXPECT_THAT(recording->lines(), ElementsAre("loop music 0.30"));
    // The voice handed out before the opening stays valid after it and now leads to the voice of
    // the real device.
    device.setVolume(music, 0.0f);
    device.stop(music);
    EXPECT_THAT(recording->lines(),
                ElementsAre("loop music 0.30", "volume music 0.00", "stop music"));
    EXPECT_FALSE(device.isLive(music));
}

TEST_F(AsyncAudioDeviceTest, SoundsPlayedOnceStartOnlyIfAskedForJustBeforeTheDeviceOpened) {
    const auto old = device.play(clip("old"), 1, PlayMode::OneShot);
    // When the device opens, old has waited kLateSeconds + 0.15 and is dropped, while fresh has
    // waited 0.1 and is played.
    now += AsyncAudioDevice::kLateSeconds + 0.05;
    const auto fresh = device.play(clip("fresh"), 0.5f, PlayMode::Once);
    const auto stopped = device.play(clip("stopped"), 1, PlayMode::Once);
    // Stopping a waiting sound takes it out of the queue, so the real device hears of neither its
    // start nor its stop.
    device.stop(stopped);
    now += 0.1;
    openNow();
    EXPECT_THAT(recording->lines(), ElementsAre("play fresh 0.50"));
    EXPECT_FALSE(device.isLive(old)) << "dropped: it would be heard out of time";
    EXPECT_TRUE(device.isLive(fresh));
    EXPECT_FALSE(device.isLive(stopped));
}

TEST_F(AsyncAudioDeviceTest, ASoundPausedWhileOpeningStartsWhenResumed) {
    const auto music = device.play(clip("music"), 1, PlayMode::Loop);
    device.pause(music);
    openNow();
    EXPECT_TRUE(recording->lines().empty());
    EXPECT_TRUE(device.isLive(music));
    // The real device has not been told of this sound yet, so resuming it shows up as a start and
    // not as a resume.
    device.resume(music);
    EXPECT_THAT(recording->lines(), ElementsAre("loop music 1.00"));
    device.pause(music);
    EXPECT_THAT(recording->lines(), ElementsAre("loop music 1.00", "pause music"));
}

TEST_F(AsyncAudioDeviceTest, OnceOpenEverythingGoesStraightThroughAndEndedVoicesAreForgotten) {
    openNow();
    const auto tick = device.play(clip("tick"), 1, PlayMode::Once);
    // The position is set on the recording's own voice and read back through the voice the async
    // device gave out, which shows that the one is translated into the other.
    recording->setPosition(recording->events().back().voice, 0.25);
    EXPECT_EQ(device.position(tick), 0.25);
    recording->finish("tick");
    EXPECT_FALSE(device.isLive(tick));
    const auto pop = device.play(clip("pop"), 1, PlayMode::OneShot);
    EXPECT_TRUE(device.isLive(pop));
    // A null clip gives an empty voice and is not passed on: the recording below holds two lines
    // for three calls.
    EXPECT_FALSE(device.play(nullptr, 1, PlayMode::Once));
    EXPECT_THAT(recording->lines(), ElementsAre("play tick 1.00", "oneshot pop 1.00"));
}

// A device that notes which thread closes it and how often it is played.
struct Closing {
    std::promise<void> gate;
    std::atomic<int> plays{0};
    std::atomic<bool> closed{false};
    std::atomic<bool> workerEnded{false};
    // Not atomic: the destructor writes it before it sets closed, so it may be read once closed,
    // or workerEnded after it, has been seen to be true.
    std::thread::id closedOn;
};

class NotingDevice final : public engine::audio::AudioDevice {
public:
    explicit NotingDevice(std::shared_ptr<Closing> closing) : closing_(std::move(closing)) {}
    ~NotingDevice() override {
        closing_->closedOn = std::this_thread::get_id();
        closing_->closed = true;
    }
    engine::audio::Voice play(const engine::audio::ClipPtr&, float,
                              engine::audio::PlayMode) override {
        ++closing_->plays;
        // The same voice for each play is enough, since the tests look at the count of plays and
        // not at voices.
        return engine::audio::Voice{1};
    }
    void stop(engine::audio::Voice) override {}
    void pause(engine::audio::Voice) override {}
    void resume(engine::audio::Voice) override {}
    void setVolume(engine::audio::Voice, float) override {}
    bool isLive(engine::audio::Voice) const override { return true; }
    double position(engine::audio::Voice) const override { return 0; }

private:
    std::shared_ptr<Closing> closing_;
};

bool waitFor(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asks once more, so a condition that came true during the last sleep still counts; false
    // means ten seconds were not enough.
    return done();
}

std::unique_ptr<AsyncAudioDevice> inBackground(const std::shared_ptr<Closing>& closing,
                                               bool gated) {
    // A null pointer means no gate, and the device opens at once. The shared_ptr keeps the lambda
    // copyable. A promise gives out its future once, so a Closing can serve one gated device.
    auto opened =
        gated ? std::make_shared<std::shared_future<void>>(closing->gate.get_future()) : nullptr;
    // Both functions hold closing by value, because the worker may still run them after the owner,
    // or a test that failed early, has gone.
    return std::make_unique<AsyncAudioDevice>(
        [closing, opened] {
            if (opened) {
                opened->wait();
            }
            return std::make_shared<NotingDevice>(closing);
        },
        AsyncAudioDevice::steadySeconds, AsyncAudioDevice::Ending::InBackground,
        [closing] { closing->workerEnded = true; });
}

// The owner going (the game quitting) waits neither for a probe under way nor for the device to
// close: the worker finishes opening, starts nothing of what waited, closes the device itself.
TEST(AsyncAudioDeviceEndingTest, AnOwnerGoingWhileTheDeviceOpensDoesNotWaitForIt) {
    testkit::TestEngine t;
    auto closing = std::make_shared<Closing>();
    auto device = inBackground(closing, true);
    device->play(audiotest::toneClip("music", 1.0, t.engine().log()), 1, PlayMode::Loop);
    EXPECT_GE(engine::LingeringWorkers::running(), 1);
    // Destroys the device on another thread, so that a destructor that blocks shows as a timeout
    // here instead of hanging the test.
    auto gone = std::async(std::launch::async, [&] { device.reset(); });
    const bool returned = gone.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    // Opened whatever the outcome: had the reset been waiting for the worker, gone.wait() could
    // not return before this. The result was taken earlier, while the gate was still shut.
    closing->gate.set_value();
    gone.wait();
    EXPECT_TRUE(returned) << "the owner waited for the device to open";
    ASSERT_TRUE(waitFor([&] { return closing->workerEnded.load(); }));
    EXPECT_TRUE(closing->closed);
    EXPECT_EQ(closing->plays, 0) << "nothing starts once its owner has gone";
}

TEST(AsyncAudioDeviceEndingTest, AnOpenedDeviceIsClosedOnTheWorkerNotByItsOwner) {
    testkit::TestEngine t;
    auto closing = std::make_shared<Closing>();
    auto device = inBackground(closing, false);
    // Without this wait the sound could be queued instead of played, and the count of 1 right
    // after play would depend on timing.
    ASSERT_TRUE(waitFor([&] { return device->opened() != nullptr; }));
    device->play(audiotest::toneClip("tick", 1.0, t.engine().log()), 1, PlayMode::Once);
    EXPECT_EQ(closing->plays, 1);
    device.reset();
    ASSERT_TRUE(waitFor([&] { return closing->workerEnded.load(); }));
    EXPECT_TRUE(closing->closed);
    EXPECT_NE(closing->closedOn, std::this_thread::get_id());
}

// The real mixer, opened on the worker: the caller goes on at once and the sound plays once the
// device is there.
TEST(AsyncAudioDeviceMixerTest, OpensTheMixerOnAWorkerAndPlaysWhatWaited) {
    testkit::TestEngine t;
    auto device = engine::audio::openAudioDevice(t.engine().sharedLog(),
                                                 engine::audio::AudioOutput::SpeakersInBackground);
    auto* async = dynamic_cast<AsyncAudioDevice*>(device.get());
    ASSERT_NE(async, nullptr);
    const auto music =
        device->play(audiotest::toneClip("hum", 1.0, t.engine().log()), 0.5f, PlayMode::Loop);
    // Holds whether the mixer is still opening or already there, so the check does not depend on
    // which comes first.
    EXPECT_TRUE(device->isLive(music));
    // One deadline for both loops below: opening the mixer and hearing the sound move share the
    // ten seconds.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!async->opened() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_NE(dynamic_cast<engine::audio::SdlMixerAudioDevice*>(async->opened()), nullptr);
    EXPECT_TRUE(device->isLive(music));
    while (device->position(music) == 0 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GT(device->position(music), 0.0);
    // The worker closes the mixer after its owner has gone; the next test opens it again.
    device.reset();
    EXPECT_TRUE(waitFor([] { return engine::LingeringWorkers::running() == 0; }));
}

} // namespace

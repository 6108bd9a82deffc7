#include "engine/audio/AsyncAudioDevice.hpp"

#include "engine/audio/OpenAudioDevice.hpp"
#include "engine/audio/RecordingAudioDevice.hpp"
#include "engine/audio/SdlMixerAudioDevice.hpp"
#include "tests/engine/audio/TestSounds.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <chrono>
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
                  recording = opened.get();
                  gate.get_future().wait();
                  return opened;
              },
              [this] { return now; }) {}
    ~AsyncAudioDeviceTest() override { openNow(); }

    // Lets the worker finish and waits until the device has taken over what waited.
    void openNow() {
        if (!released) {
            released = true;
            gate.set_value();
        }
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
    double now = 100;
    RecordingAudioDevice* recording = nullptr;
    AsyncAudioDevice device;
};

TEST_F(AsyncAudioDeviceTest, MusicAskedForWhileOpeningStartsFromTheBeginningWithItsLatestVolume) {
    const auto music = device.play(clip("music"), 1, PlayMode::Loop);
    ASSERT_TRUE(music);
    EXPECT_EQ(device.opened(), nullptr);
    EXPECT_TRUE(device.isLive(music)) << "a waiting sound counts as started";
    EXPECT_EQ(device.position(music), 0.0);
    device.setVolume(music, 0.3f);
    now += 5;
    openNow();
    EXPECT_THAT(recording->lines(), ElementsAre("loop music 0.30"));
    device.setVolume(music, 0.0f);
    device.stop(music);
    EXPECT_THAT(recording->lines(),
                ElementsAre("loop music 0.30", "volume music 0.00", "stop music"));
    EXPECT_FALSE(device.isLive(music));
}

TEST_F(AsyncAudioDeviceTest, SoundsPlayedOnceStartOnlyIfAskedForJustBeforeTheDeviceOpened) {
    const auto old = device.play(clip("old"), 1, PlayMode::OneShot);
    now += AsyncAudioDevice::kLateSeconds + 0.05;
    const auto fresh = device.play(clip("fresh"), 0.5f, PlayMode::Once);
    const auto stopped = device.play(clip("stopped"), 1, PlayMode::Once);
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
    device.resume(music);
    EXPECT_THAT(recording->lines(), ElementsAre("loop music 1.00"));
    device.pause(music);
    EXPECT_THAT(recording->lines(), ElementsAre("loop music 1.00", "pause music"));
}

TEST_F(AsyncAudioDeviceTest, OnceOpenEverythingGoesStraightThroughAndEndedVoicesAreForgotten) {
    openNow();
    const auto tick = device.play(clip("tick"), 1, PlayMode::Once);
    recording->setPosition(recording->events().back().voice, 0.25);
    EXPECT_EQ(device.position(tick), 0.25);
    recording->finish("tick");
    EXPECT_FALSE(device.isLive(tick));
    const auto pop = device.play(clip("pop"), 1, PlayMode::OneShot);
    EXPECT_TRUE(device.isLive(pop));
    EXPECT_FALSE(device.play(nullptr, 1, PlayMode::Once));
    EXPECT_THAT(recording->lines(), ElementsAre("play tick 1.00", "oneshot pop 1.00"));
}

// The real mixer, opened on the worker: the caller goes on at once and the sound plays once the
// device is there.
TEST(AsyncAudioDeviceMixerTest, OpensTheMixerOnAWorkerAndPlaysWhatWaited) {
    testkit::TestEngine t;
    auto device = engine::audio::openAudioDevice(t.engine().log(),
                                                 engine::audio::AudioOutput::SpeakersInBackground);
    auto* async = dynamic_cast<AsyncAudioDevice*>(device.get());
    ASSERT_NE(async, nullptr);
    const auto music =
        device->play(audiotest::toneClip("hum", 1.0, t.engine().log()), 0.5f, PlayMode::Loop);
    EXPECT_TRUE(device->isLive(music));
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
}

} // namespace

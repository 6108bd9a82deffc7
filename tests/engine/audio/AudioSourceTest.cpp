/*
 * Drives an audio source component against a device that records each call as a line of text, and
 * checks which calls are made and in what order. The fixture registers the device before any
 * source exists, and its helper builds sources in a build scope, so a sound played on awake is
 * already recorded when the helper returns. Tests then call the source, change its fields or step
 * the engine, and use finish and setPosition to play the device's part. The last test has no
 * device registered.
 */
#include "engine/audio/AudioSource.hpp"

#include "engine/audio/RecordingAudioDevice.hpp"
#include "tests/engine/audio/TestSounds.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <functional>
#include <gmock/gmock.h>
#include <limits>

using engine::audio::AudioDevice;
using engine::audio::AudioSource;
using engine::audio::RecordingAudioDevice;
using engine::audio::Voice;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class AudioSourceTest : public testkit::EngineTest {
protected:
    // The device member is already built here, as member initializers run before the constructor
    // body.
    AudioSourceTest() { engine().services().set<AudioDevice>(device); }

    // A source whose fields are set before it wakes, as a scene builder does.
    AudioSource& source(engine::audio::ClipPtr clip, bool playOnAwake = false, float volume = 1,
                        bool loop = false) {
        // The component wakes when this scope ends, at the return. Without it the source would
        // wake inside addComponent, before its clip and playOnAwake are set.
        engine::Engine::BuildScope scope(engine());
        auto& s = engine().createObject("Speaker").addComponent<AudioSource>();
        s.clip = std::move(clip);
        s.playOnAwake = playOnAwake;
        s.volume = volume;
        s.loop = loop;
        return s;
    }

    // The voice of the newest event, so take it right after the play it is meant for. There must
    // be at least one event, since back() on an empty list is undefined.
    Voice lastVoice() const { return device->events().back().voice; }

    std::shared_ptr<RecordingAudioDevice> device = std::make_shared<RecordingAudioDevice>();
    engine::audio::ClipPtr music = audiotest::toneClip("music", 12, engine().log());
    engine::audio::ClipPtr click = audiotest::toneClip("click", 0.05, engine().log());
    engine::audio::ClipPtr pop = audiotest::toneClip("pop", 0.1, engine().log());
};

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWithItsVolumeAndLoop) {
    auto& s = source(music, true, 0.5f, true);
    EXPECT_THAT(device->lines(), ElementsAre("loop music 0.50"));
    EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioSourceTest, WithoutPlayOnAwakeNothingPlaysUntilAsked) {
    auto& s = source(click);
    // Lets a frame pass, to show that the source does not start by itself later either.
    t.step();
    EXPECT_THAT(device->lines(), IsEmpty());
    EXPECT_FALSE(s.isPlaying());
    s.play();
    EXPECT_THAT(device->lines(), ElementsAre("play click 1.00"));
}

TEST_F(AudioSourceTest, PlayAgainRestartsTheClip) {
    auto& s = source(click);
    s.play();
    // The old voice is stopped before the new one starts, so the clip never sounds twice from one
    // source.
    s.play();
    EXPECT_THAT(device->lines(), ElementsAre("play click 1.00", "stop click", "play click 1.00"));
    EXPECT_EQ(device->liveCount(), 1u);
}

TEST_F(AudioSourceTest, PlayWithoutAClipIsSilentAndStopsTheOldOne) {
    auto& s = source(click);
    s.play();
    s.clip = nullptr;
    // Play ends the old voice before it looks for something to start, so a missing clip still
    // silences the source.
    s.play();
    EXPECT_THAT(device->lines(), ElementsAre("play click 1.00", "stop click"));
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, StopEndsTheClipAndTheOneShots) {
    auto& s = source(music, true, 1, true);
    s.playOneShot(pop);
    // Stops the clip first and the one-shots after it, the order the lines below ask for.
    s.stop();
    EXPECT_THAT(device->lines(),
                ElementsAre("loop music 1.00", "oneshot pop 1.00", "stop music", "stop pop"));
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(device->liveCount(), 0u);
}

TEST_F(AudioSourceTest, PauseHoldsEverythingAndUnPauseResumesIt) {
    auto& s = source(music, true, 1, true);
    s.playOneShot(pop);
    s.pause();
    // Pausing twice and resuming twice must reach the device once each: six lines in all, two
    // starts, two pauses and two resumes.
    s.pause();
    EXPECT_FALSE(s.isPlaying());
    s.unPause();
    s.unPause();
    EXPECT_TRUE(s.isPlaying());
    EXPECT_THAT(device->lines(), ElementsAre("loop music 1.00", "oneshot pop 1.00", "pause music",
                                             "pause pop", "resume music", "resume pop"));
}

TEST_F(AudioSourceTest, OneShotWhilePausedWaitsForUnPause) {
    auto& s = source(music, true, 1, true);
    s.pause();
    s.playOneShot(pop);
    // The newest event belongs to pop, whether it is its start or the pause that follows, so
    // lastVoice gives the right voice in both cases.
    EXPECT_TRUE(device->isPaused(lastVoice()));
}

TEST_F(AudioSourceTest, PlayAfterPauseStartsOverAndResumesTheOneShots) {
    auto& s = source(click);
    s.play();
    s.playOneShot(pop);
    // Kept now, because the calls below add events and lastVoice would then point elsewhere.
    const Voice shot = lastVoice();
    s.pause();
    s.play();
    EXPECT_TRUE(s.isPlaying());
    EXPECT_FALSE(device->isPaused(lastVoice()));
    EXPECT_FALSE(device->isPaused(shot)) << "a one-shot must not stay paused for good";
}

TEST_F(AudioSourceTest, VolumeIsClampedToTheUnitRange) {
    struct Case {
        float volume;
        const char* line;
    };
    // NaN needs its own case: comparisons with it are false, so a plain clamp would hand it on to
    // the device. Here it must become 0.
    for (const Case c : {Case{2.0f, "play click 1.00"}, Case{-1.0f, "play click 0.00"},
                         Case{0.25f, "play click 0.25"},
                         Case{std::numeric_limits<float>::quiet_NaN(), "play click 0.00"}}) {
        // All cases share one device, and ElementsAre expects the line of the current case alone.
        device->clearEvents();
        source(click, false, c.volume).play();
        EXPECT_THAT(device->lines(), ElementsAre(c.line)) << c.volume;
    }
}

TEST_F(AudioSourceTest, VolumeChangedWhilePlayingReachesTheDeviceInTheSameFrame) {
    auto& s = source(music, true, 1, true);
    const Voice musicVoice = lastVoice();
    s.playOneShot(pop, 0.5f);
    const Voice popVoice = lastVoice();
    // The field is a plain value, so the change reaches the device when the source next compares
    // it, during the step.
    s.volume = 0;
    t.step();
    EXPECT_EQ(device->volumeOf(musicVoice), 0.0f);
    EXPECT_EQ(device->volumeOf(popVoice), 0.0f);
    // Clamped to 1 before the one-shot's scale is applied: pop gets 1 * 0.5 = 0.5. Scaling first
    // would give 1.5 and clamp to 1.
    s.volume = 3;
    t.step();
    EXPECT_EQ(device->volumeOf(musicVoice), 1.0f);
    EXPECT_EQ(device->volumeOf(popVoice), 0.5f);
    t.step();
    // Two starts and two volume lines for each of the two changes make six; the third step adds
    // none.
    EXPECT_EQ(device->lines().size(), 6u) << "an unchanged volume is not sent again";
}

TEST_F(AudioSourceTest, OneShotScalesTheVolumeAndLeavesTheClipAlone) {
    auto& s = source(music, true, 0.8f, true);
    // Its own scale times the source's volume: 0.8 * 0.5 = 0.40. The null one-shot after it leaves
    // no line.
    s.playOneShot(pop, 0.5f);
    s.playOneShot(nullptr);
    EXPECT_THAT(device->lines(), ElementsAre("loop music 0.80", "oneshot pop 0.40"));
    device->finish("music");
    EXPECT_FALSE(s.isPlaying()) << "isPlaying is about the clip, not the one-shots";
}

TEST_F(AudioSourceTest, IsPlayingTurnsFalseWhenAClipPlaysOut) {
    auto& s = source(click, true);
    EXPECT_TRUE(s.isPlaying());
    device->finish("click");
    EXPECT_FALSE(s.isPlaying());
    // The voice has already ended on the device, so neither the next frame nor the stop may send
    // anything for it.
    t.step();
    s.stop();
    EXPECT_THAT(device->lines(), ElementsAre("play click 1.00")) << "nothing left to stop";
}

TEST_F(AudioSourceTest, TimeIsTheDevicePositionOfTheClip) {
    auto& s = source(music, true, 1, true);
    EXPECT_EQ(s.time(), 0.0);
    device->setPosition(lastVoice(), 3.5);
    EXPECT_EQ(s.time(), 3.5);
    // Without a voice the time is 0, not the last position that was read.
    s.stop();
    EXPECT_EQ(s.time(), 0.0);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStopsTheSound) {
    const std::pair<const char*, std::function<void(AudioSource&)>> ways[] = {
        {"component disabled", [](AudioSource& s) { s.setEnabled(false); }},
        {"object deactivated", [](AudioSource& s) { s.gameObject().setActive(false); }},
        {"parent deactivated",
         [this](AudioSource& s) {
             // The source itself stays active here; it has to fall silent because an object above
             // it is switched off.
             auto& parent = engine().createObject("Parent");
             s.gameObject().setParent(&parent);
             parent.setActive(false);
         }},
        {"object destroyed", [this](AudioSource& s) { engine().destroy(s.gameObject()); }},
        {"component destroyed", [this](AudioSource& s) { engine().destroy(s); }},
    };
    for (const auto& [label, end] : ways) {
        device->clearEvents();
        auto& s = source(music, true, 1, true);
        s.playOneShot(pop);
        // Do not use s after this: some of the ways destroy it. The lines are compared after a
        // step, so a way may act at once or during the frame.
        end(s);
        t.step();
        EXPECT_THAT(device->lines(),
                    ElementsAre("loop music 1.00", "oneshot pop 1.00", "stop music", "stop pop"))
            << label;
        EXPECT_EQ(device->liveCount(), 0u) << label;
    }
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysAgainWhenEnabledAgain) {
    auto& s = source(music, true, 1, true);
    // No step in between: switching off stops the voice and switching on starts a new one within
    // the calls themselves.
    s.gameObject().setActive(false);
    s.gameObject().setActive(true);
    EXPECT_THAT(device->lines(), ElementsAre("loop music 1.00", "stop music", "loop music 1.00"));
}

TEST_F(AudioSourceTest, CopyTakesTheSettingsButNotWhatIsPlaying) {
    auto& original = source(music, true, 0.3f, true);
    // The copy wakes with playOnAwake set and starts a voice of its own, which is the second loop
    // line.
    auto& copy = engine().instantiate(original.gameObject());
    auto* copied = copy.getComponent<AudioSource>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->clip, music);
    // Had the copy taken over the original's voice, this would silence the original or send two
    // stops.
    copied->stop();
    EXPECT_THAT(device->lines(), ElementsAre("loop music 0.30", "loop music 0.30", "stop music"));
    EXPECT_TRUE(original.isPlaying());
}

TEST_F(AudioSourceTest, PlayCanBeATimedCall) {
    auto& s = source(click);
    // The method is found by its name. The clock stands at 0.4 after the first advance, short of
    // the 0.5 asked for, and at 0.6 after the second.
    s.invoke("Play", 0.5);
    t.advance(0.4);
    EXPECT_THAT(device->lines(), IsEmpty());
    t.advance(0.2);
    EXPECT_THAT(device->lines(), ElementsAre("play click 1.00"));
}

TEST(AudioSourceWithoutDevice, IsSilentAndSaysSoOnce) {
    testkit::TestEngine t;
    engine::audio::ClipPtr clip = audiotest::toneClip("click", 0.05, t->log());
    // Two sources with two attempts each make four calls without a device, yet one line is logged:
    // the notice is not repeated per call or per source.
    for (int i = 0; i < 2; ++i) {
        auto& s = t->createObject("Speaker").addComponent<AudioSource>();
        s.clip = clip;
        s.play();
        s.playOneShot(clip);
        EXPECT_FALSE(s.isPlaying());
    }
    t.step();
    EXPECT_EQ(t.logCount("no audio device"), 1u);
}

} // namespace

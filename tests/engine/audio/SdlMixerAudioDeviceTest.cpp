/*
 * Runs the SDL_mixer device on SDL's dummy and disk drivers, which need no sound hardware. A test
 * sets SDL's environment variables first, because the driver is chosen when the device opens, then
 * plays clips and polls with `eventually`, since the mixing goes on in another thread. The disk
 * driver writes the mix to a file, which can be read back to measure how loud it is. The
 * environment and SDL's audio subsystem belong to the whole process, so a test has to leave both
 * as it found them.
 */
#include "engine/audio/SdlMixerAudioDevice.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/OpenAudioDevice.hpp"
#include "engine/audio/SilentAudioDevice.hpp"
#include "tests/engine/audio/TestSounds.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <SDL.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <map>
#include <optional>
#include <thread>

using engine::audio::AudioDevice;
using engine::audio::PlayMode;
using engine::audio::SdlMixerAudioDevice;

namespace {

using Variables = std::map<std::string, std::string>;

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(const Variables& values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name.c_str());
            // Copied into a string at once, because the pointer from getenv may no longer hold
            // after the setenv below. An empty optional records that the variable was not set,
            // which is not the same as set to an empty text.
            saved_.emplace(name, old ? std::optional<std::string>(old) : std::nullopt);
            ::setenv(name.c_str(), value.c_str(), 1);
        }
    }
    // A variable that did not exist before is removed rather than set to "", since SDL and later
    // tests could tell the two apart.
    ~ScopedEnvironment() {
        for (const auto& [name, old] : saved_) {
            if (old) {
                ::setenv(name.c_str(), old->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }
    // A copy would put the old values back a second time, perhaps over values that another scope
    // had set by then.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

// Waits on the wall clock, at most `limit`, for the mixer's thread to make `done` true.
bool eventually(const std::function<bool()>& done,
                std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the clock, so one that is true already succeeds even with a
    // limit of zero. `done` runs on the test's thread, again and again, and so must bear being
    // repeated.
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

class SdlMixerAudioDeviceTest : public testkit::EngineTest {
protected:
    engine::Log& log() { return engine().log(); }
};

// What the disk driver has written from byte `from` on, as 16-bit samples.
std::vector<std::int16_t> writtenSince(const std::filesystem::path& file, std::uintmax_t from) {
    std::ifstream in(file, std::ios::binary);
    // `from` has to be even, or each sample would be pieced together from halves of two
    // neighbours.
    in.seekg(static_cast<std::streamoff>(from));
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    // The file may be read while the driver is still writing, so an odd last byte is dropped: 7
    // bytes give 3 samples, and 6 bytes are copied.
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

// Gives 0 instead of throwing when the size cannot be read, as before the driver has made the
// file.
std::uintmax_t sizeOf(const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    return ec ? 0 : size;
}

// Finds the largest distance from zero, between 0 and 32768. An empty list gives 0 just as silence
// does, so a caller must first make sure that something was written.
int peak(const std::vector<std::int16_t>& samples) {
    int most = 0;
    for (const std::int16_t s : samples) {
        // Worked out as int, because the 32768 that comes from -32768 does not fit in 16 bits.
        most = std::max(most, std::abs(static_cast<int>(s)));
    }
    return most;
}

TEST_F(SdlMixerAudioDeviceTest, DummyDriverPlaysAClipFromMemoryUntilItEnds) {
    // Declared before the device and therefore destroyed after it, so the variables stand for as
    // long as the device is open.
    ScopedEnvironment env(Variables{{"SDL_AUDIODRIVER", "dummy"}});
    auto device = SdlMixerAudioDevice::open(log());
    ASSERT_TRUE(device);
    EXPECT_GT(device->format().rate, 0);
    auto clip = audiotest::toneClip("beep", 1.0, log());
    const auto voice = device->play(clip, 0.5f, PlayMode::Once);
    ASSERT_TRUE(voice);
    EXPECT_TRUE(device->isLive(voice));
    EXPECT_TRUE(eventually([&] { return !device->isLive(voice); }));
    // A voice that has ended reports position 0, not the place where it stopped.
    EXPECT_EQ(device->position(voice), 0.0);
    EXPECT_FALSE(t.logHas("no sound device")) << "the dummy driver was asked for";
}

TEST_F(SdlMixerAudioDeviceTest, DiskDriverDrainsAtOnceAndCountsThePosition) {
    // Declared first and so removed last, after the device has closed the file it writes there.
    testkit::TempFolder folder;
    // With a delay of 0 the disk driver does not pause between buffers, so three seconds of sound
    // pass in much less time.
    ScopedEnvironment env(Variables{{"SDL_AUDIODRIVER", "disk"},
                                    {"SDL_DISKAUDIODELAY", "0"},
                                    {"SDL_DISKAUDIOFILE", (folder.path() / "out.raw").string()}});
    auto device = SdlMixerAudioDevice::open(log());
    ASSERT_TRUE(device);
    // Stereo at another rate than the device's, so it is converted.
    auto clip = audiotest::toneClip("long", 3.0, log(), 22050, 2);
    // One clip plays as two voices at once, and the end of the first must not touch the looping
    // one.
    const auto once = device->play(clip, 1, PlayMode::Once);
    const auto looping = device->play(clip, 1, PlayMode::Loop);
    EXPECT_TRUE(eventually([&] { return !device->isLive(once); }));
    EXPECT_TRUE(device->isLive(looping));
    EXPECT_TRUE(eventually([&] { return device->position(looping) > 0.1; }));
    // The position starts again with each pass, so it stays below the clip's length however often
    // the loop has run.
    EXPECT_LT(device->position(looping), clip->length());
    device->stop(looping);
    EXPECT_TRUE(eventually([&] { return !device->isLive(looping); }));
}

TEST_F(SdlMixerAudioDeviceTest, PausedVoiceStaysLiveAndKeepsItsPlace) {
    testkit::TempFolder folder;
    ScopedEnvironment env(Variables{{"SDL_AUDIODRIVER", "disk"},
                                    {"SDL_DISKAUDIODELAY", "0"},
                                    {"SDL_DISKAUDIOFILE", (folder.path() / "out.raw").string()}});
    auto device = SdlMixerAudioDevice::open(log());
    ASSERT_TRUE(device);
    auto clip = audiotest::toneClip("tone", 1.0, log());
    const auto voice = device->play(clip, 1, PlayMode::Loop);
    // Waits until the voice has moved, so that the place it has to keep is not simply the start.
    ASSERT_TRUE(eventually([&] { return device->position(voice) > 0; }));
    device->pause(voice);
    const double held = device->position(voice);
    // The driver runs without delay, so a voice that was not really paused would move on within
    // these 30 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_TRUE(device->isLive(voice));
    EXPECT_EQ(device->position(voice), held);
    device->resume(voice);
    // Tested as different, not as greater, because the loop may have begun again: a voice held at
    // 0.9 s can next be seen at 0.1 s.
    EXPECT_TRUE(eventually([&] { return device->position(voice) != held; }));
    device->pause(voice);
    device->stop(voice);
    EXPECT_TRUE(eventually([&] { return !device->isLive(voice); })) << "stopping while paused";
}

TEST_F(SdlMixerAudioDeviceTest, ManyVoicesAtOnceGetChannelsBeyondTheFirstSixteen) {
    ScopedEnvironment env(Variables{{"SDL_AUDIODRIVER", "dummy"}});
    auto device = SdlMixerAudioDevice::open(log());
    ASSERT_TRUE(device);
    auto clip = audiotest::toneClip("hum", 1.0, log());
    std::vector<engine::audio::Voice> voices;
    // Looping voices never give their channel back by themselves, so the 70 requests use up the
    // channels. The last one gets an empty voice, and the refusals share one line in the log.
    for (int i = 0; i < 70; ++i) {
        voices.push_back(device->play(clip, 0.1f, PlayMode::Loop));
    }
    EXPECT_TRUE(voices[40]);
    EXPECT_FALSE(voices[69]);
    EXPECT_EQ(t.logCount("mixer channels are busy"), 1u);
    device->stop(voices[0]);
    EXPECT_FALSE(device->isLive(voices[0]));
    // Once its short fade-out ends, the stopped channel takes a new sound.
    EXPECT_TRUE(eventually([&] { return bool(device->play(clip, 0.1f, PlayMode::Once)); }));
}

TEST_F(SdlMixerAudioDeviceTest, AnUnknownDriverFallsBackToDummyAndSaysSoOnce) {
    ScopedEnvironment env(Variables{{"SDL_AUDIODRIVER", "no_such_driver"}});
    auto device = engine::audio::openAudioDevice(log());
    // Still the SDL device, now on the dummy driver, and not the SilentAudioDevice that the next
    // test gets.
    EXPECT_NE(dynamic_cast<SdlMixerAudioDevice*>(device.get()), nullptr);
    EXPECT_EQ(t.logCount("no sound device"), 1u);
    EXPECT_TRUE(t.logHas("plays silently"));
}

TEST_F(SdlMixerAudioDeviceTest, NoOutputOpensNoSdlAudioAndStillTakesEverySound) {
    ScopedEnvironment env(Variables{{"SDL_AUDIODRIVER", "dummy"}});
    // SDL's subsystems are shared by the process, so a device left open by an earlier test would
    // show up here.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    auto device = engine::audio::openAudioDevice(log(), engine::audio::AudioOutput::None);
    EXPECT_NE(dynamic_cast<engine::audio::SilentAudioDevice*>(device.get()), nullptr);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "no audio thread for a headless run";
    EXPECT_FALSE(t.logHas("plays silently"));
    auto clip = audiotest::toneClip("chime", 0.5, log());
    EXPECT_DOUBLE_EQ(clip->length(), 0.5) << "clips still know their length";
    // The silent device accepts the call but hands back an empty voice, so callers have to cope
    // with one.
    EXPECT_FALSE(device->play(clip, 1, PlayMode::Once));
    // The mixer is still free for a windowed engine afterwards.
    EXPECT_NE(dynamic_cast<SdlMixerAudioDevice*>(engine::audio::openAudioDevice(log()).get()),
              nullptr);
}

// With RTLD_NOLOAD dlopen finds the library only if it is in the process already and never loads
// it, so asking does not change the answer.
bool mixerLoaded() {
    return dlopen(engine::audio::MixerLibrary::defaultSoname().c_str(), RTLD_NOLOAD | RTLD_LAZY) !=
           nullptr;
}

TEST_F(SdlMixerAudioDeviceTest, OnlyASoundDeviceLoadsSdlMixer) {
    if (mixerLoaded()) {
        GTEST_SKIP() << "an earlier test in this process loaded SDL_mixer";
    }
    ScopedEnvironment env(Variables{{"SDL_AUDIODRIVER", "dummy"}});
    // The silent device comes first on purpose: once the speakers have opened, the library is in
    // the process and nothing could be shown about the headless case.
    auto silent = engine::audio::openAudioDevice(log(), engine::audio::AudioOutput::None);
    auto clip = audiotest::toneClip("chime", 0.5, log());
    silent->play(clip, 1, PlayMode::Loop);
    EXPECT_FALSE(mixerLoaded()) << "a headless run hears nothing and needs no mixer";
    auto speakers = engine::audio::openAudioDevice(log());
    ASSERT_NE(dynamic_cast<SdlMixerAudioDevice*>(speakers.get()), nullptr);
    EXPECT_TRUE(mixerLoaded());
    EXPECT_TRUE(speakers->play(clip, 1, PlayMode::Once));
}

TEST_F(SdlMixerAudioDeviceTest, WithoutSdlMixerTheGameIsSilentAndSaysSoOnce) {
    ScopedEnvironment env(Variables{{"SDL_AUDIODRIVER", "dummy"}});
    // A name that no library has makes the loading fail even on a machine where SDL_mixer is
    // installed.
    const std::string missing = "libpartygame-no-such-mixer.so.0";
    EXPECT_FALSE(SdlMixerAudioDevice::open(log(), missing));
    EXPECT_EQ(t.logCount("audio: SDL_mixer (" + missing + ") is not usable"), 1u);
    EXPECT_TRUE(t.logHas("the game plays silently"));
    EXPECT_FALSE(SdlMixerAudioDevice::open(log(), missing));
    // Counts the bare words rather than the full line, so a second warning in any wording with "is
    // not usable" would be caught.
    EXPECT_EQ(t.logCount("is not usable"), 1u) << "one line, however often it is asked for";
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "no audio subsystem left open";
    // Nothing is left held: the real mixer still opens afterwards.
    EXPECT_TRUE(SdlMixerAudioDevice::open(log()));
}

TEST_F(SdlMixerAudioDeviceTest, OnlyOneDeviceOpensAtATime) {
    ScopedEnvironment env(Variables{{"SDL_AUDIODRIVER", "dummy"}});
    auto first = engine::audio::openAudioDevice(log());
    // The second device is opened while the first still holds the mixer, and gets the silent one
    // instead of a null pointer.
    auto second = engine::audio::openAudioDevice(log());
    EXPECT_NE(dynamic_cast<SdlMixerAudioDevice*>(first.get()), nullptr);
    EXPECT_NE(dynamic_cast<engine::audio::SilentAudioDevice*>(second.get()), nullptr);
    EXPECT_TRUE(t.logHas("mixer is open already"));
    first.reset();
    // The new device lives only to the end of this statement, so it is closed again before the
    // test ends.
    EXPECT_NE(dynamic_cast<SdlMixerAudioDevice*>(engine::audio::openAudioDevice(log()).get()),
              nullptr)
        << "closing frees the mixer for the next engine";
}

TEST_F(SdlMixerAudioDeviceTest, ClipsDroppedByEveryoneFreeTheirChunks) {
    ScopedEnvironment env(Variables{{"SDL_AUDIODRIVER", "dummy"}});
    auto device = SdlMixerAudioDevice::open(log());
    ASSERT_TRUE(device);
    auto kept = audiotest::toneClip("kept", 0.2, log());
    {
        auto speech = audiotest::toneClip("speech", 0.2, log());
        const auto voice = device->play(speech, 1, PlayMode::Once);
        // Drops the test's own reference, so from here on only the audio side keeps the clip
        // alive.
        speech.reset();
        EXPECT_TRUE(device->isLive(voice)) << "a playing voice holds its clip";
        device->stop(voice);
        ASSERT_TRUE(eventually([&] { return !device->isLive(voice); }));
    }
    device->play(kept, 1, PlayMode::Once);
    EXPECT_FALSE(device->play(nullptr, 1, PlayMode::Once));
    // A tone of 0 seconds has no samples; like a null clip, it gets an empty voice.
    EXPECT_FALSE(device->play(audiotest::toneClip("empty", 0, log()), 1, PlayMode::Once));
}

TEST_F(SdlMixerAudioDeviceTest, SourceIsPlayingFollowsTheRealMixer) {
    ScopedEnvironment env(Variables{{"SDL_AUDIODRIVER", "dummy"}});
    // The source reaches its device through the engine's services, so the real one has to be set
    // before the first `play`.
    engine().services().set<AudioDevice>(engine::audio::openAudioDevice(log()));
    auto& source = engine().createObject("Speaker").addComponent<engine::audio::AudioSource>();
    source.clip = audiotest::toneClip("chime", 1.0, log());
    source.play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(eventually([&] { return !source.isPlaying(); }));
    source.clip = audiotest::toneClip("music", 2.0, log());
    source.loop = true;
    source.play();
    // The volume changes while the sound is playing, and one frame later the source must still be
    // playing.
    source.volume = 0.2f;
    t.step();
    EXPECT_TRUE(source.isPlaying());
    source.setEnabled(false);
    EXPECT_FALSE(source.isPlaying());
}

// Music streams through the real mixer (the disk driver, a few times faster than real time):
// it is heard, not clipped, fades to silence by volume, and a switch to another track releases
// the first one's stream.
TEST_F(SdlMixerAudioDeviceTest, StreamedMusicPlaysFadesAndSwitchesTracks) {
    testkit::TempFolder folder;
    const auto out = folder.path() / "out.raw";
    ScopedEnvironment env(Variables{{"SDL_AUDIODRIVER", "disk"},
                                    {"SDL_DISKAUDIODELAY", "5"},
                                    {"SDL_DISKAUDIOFILE", out.string()}});
    auto device = SdlMixerAudioDevice::open(log());
    ASSERT_TRUE(device);
    auto menu = engine::audio::AudioClip::load(engine(), "music_menu");
    auto game = engine::audio::AudioClip::load(engine(), "music_game");
    ASSERT_TRUE(menu && menu->streams() && game);
    const auto first = device->play(menu, 1, PlayMode::Loop);
    ASSERT_TRUE(first);
    EXPECT_EQ(device->streamsPlaying(), 1u);
    // Lets a second of music reach the file first, so that the peak is not measured on a quiet
    // start alone.
    ASSERT_TRUE(eventually([&] { return device->position(first) > 1.0; }));
    const int loud = peak(writtenSince(out, 0));
    EXPECT_GT(loud, 2000) << "the music is heard";
    EXPECT_LT(loud, 32767) << "and not clipped";

    device->setVolume(first, 0);
    const double faded = device->position(first);
    // Skips 0.2 s after the change, since sound mixed at the old volume may still be on its way to
    // the file.
    ASSERT_TRUE(eventually([&] { return device->position(first) > faded + 0.2; }));
    const auto silentFrom = sizeOf(out);
    // Another 0.4 s must be played before the file is read from `silentFrom`; with nothing written
    // the peak would be 0 and prove nothing.
    ASSERT_TRUE(eventually([&] { return device->position(first) > faded + 0.6; }));
    EXPECT_EQ(peak(writtenSince(out, silentFrom)), 0) << "at volume 0 the mixer is silent";
    EXPECT_TRUE(device->isLive(first)) << "silent music still plays on";

    device->stop(first);
    ASSERT_TRUE(eventually([&] { return !device->isLive(first); }));
    const auto second = device->play(game, 0.8f, PlayMode::Loop);
    EXPECT_EQ(device->streamsPlaying(), 1u) << "the stopped track's stream is released";
    ASSERT_TRUE(eventually([&] { return device->position(second) > 0.5; }));
    // The old voice stays at 0 even though another track is playing now.
    EXPECT_EQ(device->position(first), 0.0);
    // Played while the other track goes on: streams are counted for each playing voice, so this
    // one adds its own.
    const auto once = device->play(menu, 1, PlayMode::Once);
    EXPECT_EQ(device->streamsPlaying(), 2u) << "two tracks at once have a stream each";
    device->stop(once);
    EXPECT_EQ(engine().log().count("audio:"), 0u);
}

} // namespace

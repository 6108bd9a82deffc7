/*
 * Turns sound files and raw samples into clips and checks their length, format and samples. Most
 * files are written into a temporary folder and fetched by name through a clip cache;
 * AudioClip::load reads the engine's own resources instead, where the shipped sounds are. A
 * failure shows as a null clip plus a counted log line, so a warning that repeats fails a test
 * just as a missing one does. Decoded music is held against what stb_vorbis gives for the same
 * file.
 */
#include "engine/audio/AudioClip.hpp"

#include "engine/Limits.hpp"
#include "engine/audio/AudioClips.hpp"
#include "tests/engine/audio/TestSounds.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <gmock/gmock.h>
#include <thread>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

using engine::audio::AudioClip;
using engine::audio::AudioClips;

namespace {

class AudioClipTest : public testkit::EngineTest {
protected:
    testkit::TempFolder sounds;
    // Declared after sounds because it is built from that folder's path; for the same reason it is
    // destroyed before the folder.
    AudioClips clips{sounds.path(), engine().log()};
};

struct WavCase {
    // Serves as file name, clip name and failure message.
    const char* label;
    std::size_t frames;
    int channels;
    int rate;
    int bits;
    // Frames divided by rate, whatever the channels: 88200 frames at 44100 last 2.0 seconds in
    // stereo too.
    double seconds;
};

TEST_F(AudioClipTest, LengthComesFromTheFramesAndRateOfTheWav) {
    const WavCase cases[] = {
        {"mono22k", 11025, 1, 22050, 16, 0.5},
        {"stereo44k", 88200, 2, 44100, 16, 2.0},
        {"mono8bit", 8000, 1, 8000, 8, 1.0},
        {"empty", 0, 1, 22050, 16, 0.0},
    };
    for (const WavCase& c : cases) {
        audiotest::writeWav(sounds.path() / (std::string(c.label) + ".wav"), c.frames, c.channels,
                            c.rate, c.bits);
        auto clip = clips.get(c.label);
        // A file without frames must give a clip as well, of length 0; null is kept for sounds
        // that cannot be had.
        ASSERT_TRUE(clip) << c.label;
        EXPECT_NEAR(clip->length(), c.seconds, 1e-9) << c.label;
        EXPECT_EQ(clip->channels(), c.channels) << c.label;
        EXPECT_EQ(clip->sampleRate(), c.rate) << c.label;
        EXPECT_EQ(clip->name(), c.label);
    }
}

TEST_F(AudioClipTest, SameNameGivesTheSameClipWithoutReadingTheFileAgain) {
    audiotest::writeWav(sounds.path() / "tap.wav", 100, 1, 22050);
    auto first = clips.get("tap");
    // With the file gone, the second get can succeed only from what the cache kept, and the
    // comparison asks for the same clip object, not an equal one.
    std::filesystem::remove(sounds.path() / "tap.wav");
    EXPECT_EQ(clips.get("tap"), first);
}

TEST_F(AudioClipTest, WavIsPreferredOverOggOfTheSameName) {
    audiotest::writeWav(sounds.path() / "both.wav", 2205, 1, 22050);
    // Garbage on purpose: had the cache chosen this file, there would be no clip with the 0.1
    // seconds (2205 / 22050) of the wav.
    std::ofstream(sounds.path() / "both.ogg") << "not vorbis";
    auto clip = clips.get("both");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), 0.1, 1e-9);
}

TEST_F(AudioClipTest, MissingClipIsNullAndWarnsOnceNamingIt) {
    // Asked for twice because a failure is remembered too: the second call returns null again but
    // adds no second warning.
    EXPECT_EQ(AudioClip::load(engine(), "no_such_sound"), nullptr);
    EXPECT_EQ(AudioClip::load(engine(), "no_such_sound"), nullptr);
    EXPECT_EQ(t.logCount("no_such_sound"), 1u);
}

TEST_F(AudioClipTest, UnreadableFilesAreNullWithOneWarningEach) {
    std::ofstream(sounds.path() / "broken.wav") << "RIFF but not really";
    std::ofstream(sounds.path() / "broken2.ogg") << "OggS garbage";
    for (const char* name : {"broken", "broken2"}) {
        EXPECT_EQ(clips.get(name), nullptr) << name;
        EXPECT_EQ(clips.get(name), nullptr) << name;
        // The space after the name keeps the count for broken from taking in the line about
        // broken2.
        EXPECT_EQ(t.logCount(std::string("cannot read sound ") + name + " "), 1u) << name;
    }
}

TEST_F(AudioClipTest, NamesCannotLeaveTheSoundsFolder) {
    EXPECT_EQ(clips.get("../outside"), nullptr);
    EXPECT_TRUE(t.logHas("no sound named ../outside"));
}

TEST_F(AudioClipTest, PcmClipsAcceptMonoAndStereoOnly) {
    struct Case {
        int channels;
        int rate;
        bool valid;
    };
    // Eight samples make whole frames for one channel and for two, so a case can fail only by its
    // channel count or its rate. Four of the six are refused, with one log line each.
    for (const Case c : {Case{1, 22050, true}, Case{2, 44100, true}, Case{0, 22050, false},
                         Case{3, 22050, false}, Case{1, 0, false}, Case{2, -8000, false}}) {
        auto clip = AudioClip::fromPcm("speech", std::vector<std::int16_t>(8), c.channels, c.rate,
                                       engine().log());
        EXPECT_EQ(clip != nullptr, c.valid) << c.channels << " channels at " << c.rate;
    }
    EXPECT_EQ(t.logCount("clip speech has"), 4u);
}

TEST_F(AudioClipTest, PcmClipDropsAHalfFrameAtTheEnd) {
    // Five samples in two channels are two whole frames and one sample over. The fifth is dropped,
    // which leaves 4 samples and 2 / 10 = 0.2 seconds.
    auto clip = AudioClip::fromPcm("odd", std::vector<std::int16_t>(5), 2, 10, engine().log());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frames(), 2u);
    EXPECT_EQ(clip->samples().size(), 4u);
    EXPECT_DOUBLE_EQ(clip->length(), 0.2);
}

TEST_F(AudioClipTest, PcmClipIsCutAtTheClipLimit) {
    // A low rate keeps the buffer small although it has to exceed the limit in seconds.
    const int rate = 100;
    const std::size_t most = engine::limits::kClipSeconds * rate;
    // Seven frames too many, times two for the channels. The clip is shortened to the limit with
    // one warning, not refused.
    auto clip = AudioClip::fromPcm("long", std::vector<std::int16_t>(2 * (most + 7)), 2, rate,
                                   engine().log());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frames(), most);
    EXPECT_EQ(t.logCount("clip long is longer than"), 1u);
}

TEST_F(AudioClipTest, PreloadReadsEverySoundOfTheFolderOnAWorker) {
    audiotest::writeWav(sounds.path() / "a.wav", 10, 1, 22050);
    audiotest::writeWav(sounds.path() / "b.wav", 10, 1, 22050);
    std::ofstream(sounds.path() / "README.md") << "not a sound";
    clips.preloadInBackground();
    // A second call must not read the folder again or count its sounds twice; preloaded has to
    // stand at 2 below.
    clips.preloadInBackground();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (clips.preloaded() < 2 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(clips.preloaded(), 2u);
    auto a = clips.get("a");
    // Takes the files away but leaves an empty folder. The test has not asked for b before, so a
    // clip for it now must come from the preloading.
    std::filesystem::remove_all(sounds.path());
    std::filesystem::create_directories(sounds.path());
    EXPECT_TRUE(clips.get("b"));
    EXPECT_EQ(clips.get("a"), a);
    // Files that are not sounds are passed over silently, without a warning about an unreadable
    // one.
    EXPECT_FALSE(t.logHas("README"));
}

// The shipped sounds: each decodes, is mono or stereo, and has the length it was made for.
TEST_F(AudioClipTest, ShippedSoundsDecodeWithPlausibleLengths) {
    // Bounds in seconds, both inclusive, and wide enough that a sound can be remade at about the
    // same length.
    struct Sound {
        const char* name;
        double shortest;
        double longest;
    };
    const Sound shipped[] = {
        {"click", 0.02, 0.2},         {"click2", 0.02, 0.2},      {"match", 0.3, 1.5},
        {"nomatch", 0.2, 1.0},        {"star", 0.4, 1.5},         {"unlock", 0.6, 2.0},
        {"panel_open", 0.15, 0.6},    {"panel_close", 0.15, 0.6}, {"win", 1.0, 3.0},
        {"lose", 1.0, 3.0},           {"tick", 0.02, 0.2},        {"pop", 0.05, 0.4},
        {"coin", 0.2, 0.8},           {"flip", 0.05, 0.4},        {"music_menu", 10, 20},
        {"music_categories", 10, 20}, {"music_panel", 10, 20},    {"music_game", 10, 20},
    };
    for (const Sound& s : shipped) {
        auto clip = AudioClip::load(engine(), s.name);
        ASSERT_TRUE(clip) << s.name;
        EXPECT_GE(clip->length(), s.shortest) << s.name;
        EXPECT_LE(clip->length(), s.longest) << s.name;
    }
    // Loading the whole set must leave no line with this prefix, so a clip that loads but draws a
    // warning fails too.
    EXPECT_EQ(engine().log().count("audio:"), 0u);
}

// An Ogg Vorbis sound is not decoded until its samples are asked for; the length read from its
// headers is the length decoding gives, to the frame, and the samples are the decoder's own.
TEST_F(AudioClipTest, MusicKnowsItsLengthBeforeDecodingAndDecodesToIt) {
    int decodes = 0;
    // Announces 3 frames of 2 channels at rate 10, so 0.3 seconds and 6 samples, while the decoder
    // returns only 4; the last two are filled with zeros.
    auto lazy = AudioClip::deferred(
        "lazy", 3, 2, 10,
        [&] {
            ++decodes;
            return std::vector<std::int16_t>{1, 2, 3, 4};
        },
        engine().log());
    ASSERT_TRUE(lazy);
    EXPECT_DOUBLE_EQ(lazy->length(), 0.3);
    EXPECT_EQ(decodes, 0);
    EXPECT_EQ(lazy->samples(), (std::vector<std::int16_t>{1, 2, 3, 4, 0, 0}))
        << "a short decode is padded with silence to the length the headers gave";
    // The decoded samples are kept, so asking again does not run the decoder a second time.
    lazy->samples();
    EXPECT_EQ(decodes, 1);

    for (const char* name : {"music_menu", "music_categories", "music_panel", "music_game"}) {
        const auto file = engine().resources().root() / "sounds" / (std::string(name) + ".ogg");
        auto clip = AudioClip::load(engine(), name);
        ASSERT_TRUE(clip) << name;
        int channels = 0;
        int rate = 0;
        short* decoded = nullptr;
        // Returns the frames per channel, or a negative number on failure, and allocates the
        // buffer that std::free releases below.
        const int frames = stb_vorbis_decode_filename(file.c_str(), &channels, &rate, &decoded);
        ASSERT_GT(frames, 0) << name;
        EXPECT_EQ(clip->frames(), static_cast<std::size_t>(frames)) << name;
        EXPECT_EQ(clip->sampleRate(), rate) << name;
        // Has to stop the test on a mismatch: std::equal reads as many values from decoded as the
        // clip has samples and would run past the end of a shorter buffer.
        ASSERT_EQ(clip->samples().size(), static_cast<std::size_t>(frames * channels)) << name;
        EXPECT_TRUE(std::equal(clip->samples().begin(), clip->samples().end(), decoded)) << name;
        std::free(decoded);
    }
    EXPECT_EQ(engine().log().count("audio:"), 0u);
}

} // namespace

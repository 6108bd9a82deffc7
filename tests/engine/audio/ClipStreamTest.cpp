/*
 * Pulls sound out of streamed clips by hand, with no audio device, and compares it with the clip's
 * own samples and length. `pour` plays both the feeder and the mixer on one thread: it fills the
 * stream's window, takes a small buffer, and goes on until it has what was asked for. Damaged and
 * cut files are made from a shipped one and written to a temporary folder before they are decoded.
 */
#include "engine/audio/ClipStream.hpp"

#include "engine/assets/AssetLoader.hpp"
#include "engine/audio/ClipFile.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <SDL_audio.h>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <gmock/gmock.h>
#include <iterator>

using engine::audio::ClipPtr;
using engine::audio::ClipStream;
using engine::audio::MixerChunks;

namespace {

class ClipStreamTest : public testkit::EngineTest {
protected:
    // Gives the path of a sound in the engine's resource folder, so the shipped music has to be
    // there for these tests.
    std::filesystem::path shipped(const std::string& name) {
        return engine().resources().root() / "sounds" / (name + ".ogg");
    }
    // The clip is named after the file's stem, "half.ogg" giving "half", and that name is what the
    // log checks below look for.
    ClipPtr clipOf(const std::filesystem::path& file) {
        return engine::audio::decodeClipFile(engine::assets::AssetLoader(engine().log()), file,
                                             file.stem().string(), engine().log());
    }
    // The clip's own format, so that what comes out can be compared sample for sample.
    static MixerChunks::Format nativeFormat(const ClipPtr& clip) {
        return {clip->sampleRate(), AUDIO_S16SYS, clip->channels()};
    }
    // Takes `samples` 16-bit samples from the stream as the mixer would, a buffer at a time,
    // the feeder filling in between; checks the window never holds more than it may.
    std::vector<std::int16_t> pour(ClipStream& stream, std::size_t samples) {
        std::vector<std::int16_t> out(samples);
        std::size_t at = 0;
        while (at < samples) {
            // Filled before each take, since on this one thread nothing else decodes the next part
            // of the clip.
            stream.fill();
            EXPECT_LE(stream.buffered(), stream.windowBytes());
            // The last turn takes what is left: 5000 samples go as 2048, 2048 and 904.
            const std::size_t n = std::min<std::size_t>(2048, samples - at);
            stream.take(reinterpret_cast<std::uint8_t*>(out.data() + at), n * sizeof(std::int16_t));
            at += n;
        }
        return out;
    }
    testkit::TempFolder folder;
};

TEST_F(ClipStreamTest, LoopingStreamRepeatsTheWholeClipWithoutAGap) {
    auto clip = clipOf(shipped("music_game"));
    ASSERT_TRUE(clip && clip->streams());
    const std::vector<std::int16_t>& whole = clip->samples();
    ClipStream stream(clip, true, nativeFormat(clip), engine().log());
    // Longer than the window many times over: one pass and a quarter of the next.
    const std::size_t quarter = whole.size() / 4;
    const std::vector<std::int16_t> out = pour(stream, whole.size() + quarter);
    std::vector<std::int16_t> expected(whole);
    expected.insert(expected.end(), whole.begin(), whole.begin() + static_cast<long>(quarter));
    ASSERT_EQ(out.size(), expected.size());
    EXPECT_TRUE(out == expected) << "the stream is the clip, then the clip again from its start";
    EXPECT_FALSE(stream.ended());
    // The position counts within the current pass: after one and a quarter passes it is a quarter
    // of the length, not 1.25 times it.
    EXPECT_NEAR(stream.position(), clip->length() / 4, 0.001);
    EXPECT_EQ(engine().log().count("audio:"), 0u);
}

TEST_F(ClipStreamTest, StreamPlayedOnceEndsAtTheClipsLengthAndConverts) {
    auto clip = clipOf(shipped("music_menu"));
    ASSERT_TRUE(clip);
    // The mixer's usual format: stereo at another rate.
    const MixerChunks::Format format{48000, AUDIO_S16SYS, 2};
    ClipStream stream(clip, false, format, engine().log());
    const auto expectedFrames = static_cast<std::size_t>(clip->length() * 48000);
    // Asks for one second more than the clip lasts, so that the stream runs past its end; the
    // factor 2 turns stereo frames into samples.
    const std::vector<std::int16_t> out = pour(stream, (expectedFrames + 48000) * 2);
    EXPECT_TRUE(stream.ended());
    // The resampler keeps back a few ms at the very end, as it does for a converted chunk.
    EXPECT_NEAR(stream.position(), clip->length(), 0.02);
    // All of it heard, then silence; no sample at the edge of the format (no clipping).
    const auto last = std::find_if(out.rbegin(), out.rend(), [](std::int16_t s) { return s != 0; });
    // Counts from the first sample to the last one that is not zero, then halves for two channels.
    // If index 9 is the last non-zero sample, the distance is 10 and the sound lasts 5 frames.
    const auto sounding = static_cast<std::size_t>(std::distance(last, out.rend())) / 2;
    // 4800 frames are 0.1 s at 48000, which leaves room for a quiet end of the clip and for what
    // the resampler keeps.
    EXPECT_NEAR(static_cast<double>(sounding), static_cast<double>(expectedFrames), 4800);
    const auto [low, high] = std::minmax_element(out.begin(), out.end());
    EXPECT_GT(*high, 1000);
    EXPECT_GT(*low, -32768);
    EXPECT_LT(*high, 32767);
}

TEST_F(ClipStreamTest, WindowStaysTheSameSizeHoweverLongTheClip) {
    auto longer = clipOf(shipped("music_categories"));
    auto shorter = clipOf(shipped("music_game"));
    ASSERT_TRUE(longer && shorter);
    const MixerChunks::Format format{44100, AUDIO_S16SYS, 2};
    ClipStream a(longer, true, format, engine().log());
    ClipStream b(shorter, true, format, engine().log());
    // Nothing is taken in between, so the window can only grow; a fill that finds it full must add
    // nothing.
    for (int i = 0; i < 50; ++i) {
        a.fill();
        b.fill();
    }
    EXPECT_EQ(a.windowBytes(), b.windowBytes());
    EXPECT_EQ(a.buffered(), a.windowBytes()) << "the feeder stops when the window is full";
    // One second of 16-bit stereo at this rate is 44100 * 4 bytes, so the limit is 88200 bytes,
    // half a second.
    EXPECT_LT(a.windowBytes(), 44100u * 4 / 2) << "well under a second of sound is held";
}

// Damaged files whose headers are fine: each plays its length, as silence where it cannot be
// read, and ends.
TEST_F(ClipStreamTest, DamagedFilesPlayTheirLengthAndEnd) {
    std::ifstream in(shipped("music_panel"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
        // True where the log must also say how far the sound could be read; where it is false the
        // log is not looked at.
        bool cutShort;
    };
    const Case cases[] = {
        {"garbled",
         [](std::string& b) {
             // The first third stays whole, which keeps the headers readable; after it every
             // seventh byte is changed.
             for (std::size_t i = b.size() / 3; i < b.size(); i += 7) {
                 b[i] = static_cast<char>(b[i] ^ 0x5A);
             }
         },
         false},
        {"zeroed",
         [](std::string& b) {
             // The last 4096 bytes are kept because the final page of an Ogg stream carries its
             // end position. The file must be longer than about 5.5 kB, or the range would run
             // backwards.
             std::fill(b.begin() + static_cast<long>(b.size() / 4), b.end() - 4096, '\0');
         },
         true},
    };
    for (const Case& c : cases) {
        const auto file = folder.path() / (std::string(c.name) + ".ogg");
        std::string damaged = bytes;
        c.damage(damaged);
        // The temporary stream is closed at the end of this statement, so the whole file is on
        // disk before it is decoded.
        std::ofstream(file, std::ios::binary) << damaged;
        auto clip = clipOf(file);
        ASSERT_TRUE(clip) << c.name;
        ClipStream stream(clip, false, nativeFormat(clip), engine().log());
        // Frames times channels is one full pass; the 4096 samples beyond it carry the stream over
        // its end.
        pour(stream, clip->frames() * static_cast<std::size_t>(clip->channels()) + 4096);
        EXPECT_TRUE(stream.ended()) << c.name;
        EXPECT_NEAR(stream.position(), clip->length(), 0.01) << c.name;
        if (c.cutShort) {
            EXPECT_TRUE(t.logHas(std::string("sound ") + c.name + " could be read only to"))
                << c.name;
        }
    }
}

TEST_F(ClipStreamTest, TruncatedFileReadsToWhatIsLeftAndLoopsSilently) {
    std::ifstream in(shipped("music_panel"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // Cuts the file just past its middle, so the stream's closing page is gone, unlike in the
    // "zeroed" case above.
    bytes.resize(bytes.size() / 2 + 13);
    const auto file = folder.path() / "half.ogg";
    std::ofstream(file, std::ios::binary) << bytes;
    auto clip = clipOf(file);
    ASSERT_TRUE(clip);
    EXPECT_LT(clip->length(), 10.0);
    ClipStream stream(clip, true, nativeFormat(clip), engine().log());
    const std::size_t pass = clip->frames() * static_cast<std::size_t>(clip->channels());
    // Two full passes and 100 samples of a third, so the stream goes back to its start twice.
    const auto out = pour(stream, pass * 2 + 100);
    EXPECT_FALSE(stream.ended());
    EXPECT_TRUE(std::equal(out.begin(), out.begin() + static_cast<long>(pass),
                           out.begin() + static_cast<long>(pass)))
        << "every pass is the same";
    EXPECT_LE(t.logCount("could be read only to"), 1u) << "one warning, not one per pass";
}

} // namespace

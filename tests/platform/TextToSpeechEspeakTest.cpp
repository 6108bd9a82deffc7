/*
 * Speaks through the real espeak-ng library into a device that keeps the clips it is asked to
 * play. The usual path is initialise() for the voice, speak() to queue a text, synthesis away from
 * the calling thread, and poll() to hand a finished clip to the device. A clip counts as being
 * heard until the device is told that it ended, and the next text waits for that. One service at a
 * time holds the library, so its start, failure, shutdown and handover are tested as well.
 */
#include "engine/Limits.hpp"
#include "platform/EspeakTextToSpeech.hpp"
#include "tests/platform/TextToSpeechTestSupport.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

using platform::EspeakTextToSpeech;
using tts_test::ClipKeepingDevice;
using tts_test::eventually;

class TextToSpeechEspeakTest : public testkit::EngineTest {
protected:
    TextToSpeechEspeakTest() {
        engine().services().set<engine::audio::AudioDevice>(device);
        tts = std::make_unique<EspeakTextToSpeech>(engine());
    }

    // Polls as a frame would, a millisecond apart, until `count` clips have been played.
    bool pollUntilPlayed(std::size_t count) {
        // The device does not drop its clips, so the count is the total since the test began: a
        // second text is waited for with 2, not with 1.
        return eventually([&] {
            tts->poll();
            return device->clips.size() >= count;
        });
    }

    // Needs at least one played clip, since back() of an empty vector is undefined; callers wait
    // for one first.
    double lastClipSeconds() const { return device->clips.back()->length(); }

    void finishPlaying() {
        // The device plays on until it is told otherwise. The poll that follows lets the service
        // notice the end, and without it speaking() would stay true.
        device->recording.finish("speech");
        tts->poll();
    }

    // Declared before the service, so the service is destroyed first.
    std::shared_ptr<ClipKeepingDevice> device = std::make_shared<ClipKeepingDevice>();
    std::unique_ptr<EspeakTextToSpeech> tts;
};

struct GameLanguage {
    const char* locale;
    const char* voice;
    const char* question;
};

// The two English rows share a question but not a voice, so the region of a locale counts. The
// texts are of a length that takes between one and ten seconds to say.
const GameLanguage kGameLanguages[] = {
    {"es-ES", "roa/es", "¿Alguna vez has bailado bajo la lluvia con alguien que amas?"},
    {"en-US", "gmw/en-US", "Have you ever danced in the rain with someone you really love?"},
    {"en-GB", "gmw/en", "Have you ever danced in the rain with someone you really love?"},
    {"fr-FR", "roa/fr", "As-tu déjà dansé sous la pluie avec quelqu'un que tu aimes ?"},
    {"de-DE", "gmw/de", "Hast du schon einmal mit jemandem im Regen getanzt, den du liebst?"},
    {"zh-CN", "sit/cmn-Latn-pinyin", "你有没有在雨中跳过舞？"},
    {"it-IT", "roa/it", "Hai mai ballato sotto la pioggia con qualcuno che ami davvero?"},
    {"pt-BR", "roa/pt-BR", "Você já dançou na chuva com alguém que você ama de verdade?"},
};

TEST_F(TextToSpeechEspeakTest, EveryGameLanguageIsSpokenInItsOwnVoice) {
    ASSERT_TRUE(tts->available());
    for (const GameLanguage& language : kGameLanguages) {
        SCOPED_TRACE(language.locale);
        ASSERT_TRUE(tts->initialise(language.locale));
        EXPECT_EQ(tts->voice(), language.voice);
        tts->speak(language.question);
        // Read before the first poll, so the clip just asked for is not in it yet.
        const std::size_t before = device->clips.size();
        ASSERT_TRUE(pollUntilPlayed(before + 1));
        EXPECT_GT(lastClipSeconds(), 1.0);
        EXPECT_LT(lastClipSeconds(), 10.0);
        // Ends this language's clip; otherwise the next question would wait behind it and the next
        // round would run out of time.
        finishPlaying();
        EXPECT_FALSE(tts->speaking());
    }
    EXPECT_EQ(t.logCount("speech: no voice"), 0u);
}

TEST_F(TextToSpeechEspeakTest, PlainLanguageCodesChooseTheGameVoices) {
    // Without a region a code still leads to a definite voice: "en" to the American one and "pt"
    // to the Brazilian one.
    const std::pair<const char*, const char*> cases[] = {
        {"es", "roa/es"},    {"en", "gmw/en-US"},           {"fr", "roa/fr"},
        {"de", "gmw/de"},    {"zh", "sit/cmn-Latn-pinyin"}, {"it", "roa/it"},
        {"pt", "roa/pt-BR"},
    };
    for (const auto& [locale, voice] : cases) {
        EXPECT_TRUE(tts->initialise(locale)) << locale;
        EXPECT_EQ(tts->voice(), voice) << locale;
    }
}

TEST_F(TextToSpeechEspeakTest, UnknownLocaleWarnsOnceAndIsSilentUntilAGoodOne) {
    // A good voice comes first, so the silence below shows that a failed initialise() also drops
    // the voice chosen before.
    ASSERT_TRUE(tts->initialise("en-US"));
    EXPECT_FALSE(tts->initialise("xx-XX"));
    EXPECT_FALSE(tts->initialise("xx-XX"));
    EXPECT_EQ(t.logCount("\"xx-XX\""), 1u);

    tts->speak("Nobody hears this.");
    // The text is discarded at once and not queued for a later voice.
    EXPECT_FALSE(tts->speaking());
    for (int i = 0; i < 50; ++i) {
        tts->poll();
    }
    EXPECT_TRUE(device->clips.empty());

    ASSERT_TRUE(tts->initialise("en-US"));
    tts->speak("Now you hear me.");
    EXPECT_TRUE(pollUntilPlayed(1));
}

TEST_F(TextToSpeechEspeakTest, SpeechIsPlayedOnceAtItsVolumeAndHeardToTheEnd) {
    ASSERT_TRUE(tts->initialise("en-US"));
    tts->speak("Have you ever danced in the rain?", 0.8f);
    EXPECT_TRUE(tts->speaking());
    ASSERT_TRUE(pollUntilPlayed(1));

    // Exactly one line: the clip was started once, with the volume 0.8 given to speak().
    EXPECT_EQ(device->recording.lines(), std::vector<std::string>{"play speech 0.80"});
    const engine::audio::AudioClip& clip = *device->clips[0];
    EXPECT_EQ(clip.channels(), 1);
    EXPECT_EQ(clip.sampleRate(), 22050);
    EXPECT_GT(clip.length(), 1.0);
    EXPECT_LT(clip.length(), 10.0);
    EXPECT_TRUE(tts->speaking()) << "while the voice is heard";

    finishPlaying();
    EXPECT_FALSE(tts->speaking());
}

TEST_F(TextToSpeechEspeakTest, RateChangesHowLongTheSameTextTakes) {
    ASSERT_TRUE(tts->initialise("en-US"));
    const char* text = "Have you ever danced in the rain with someone you really love?";
    tts->speak(text, 1, 0.25f);
    ASSERT_TRUE(pollUntilPlayed(1));
    const double slow = lastClipSeconds();
    // The second text would otherwise wait for the end of the first and no second clip would come.
    finishPlaying();
    tts->speak(text, 1, 1.0f);
    ASSERT_TRUE(pollUntilPlayed(2));
    const double fast = lastClipSeconds();
    // 88 against 350 words per minute; pauses do not scale, so less than four times.
    EXPECT_GT(slow, 2.0 * fast);
}

TEST_F(TextToSpeechEspeakTest, QueuedUtterancesAreHeardOneAfterTheOther) {
    ASSERT_TRUE(tts->initialise("de-DE"));
    tts->speak("Erste Frage.");
    tts->speak("Zweite Frage.");
    ASSERT_TRUE(pollUntilPlayed(1));
    // At least 200 ms of polling, which gives the second text time to be synthesised. If there is
    // still one clip, it is being held back.
    for (int i = 0; i < 200; ++i) {
        tts->poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(device->clips.size(), 1u) << "the second waits for the first";
    EXPECT_TRUE(tts->speaking());

    finishPlaying();
    ASSERT_TRUE(pollUntilPlayed(2));
    finishPlaying();
    EXPECT_FALSE(tts->speaking());
}

TEST_F(TextToSpeechEspeakTest, PollNeverWaitsForSynthesis) {
    ASSERT_TRUE(tts->initialise("en-US"));
    tts->speak(tts_test::longEnglish(40));
    // Some tens of milliseconds of synthesis: a poll that waited would come back with the clip.
    tts->poll();
    EXPECT_TRUE(device->clips.empty());
    EXPECT_TRUE(tts->speaking());

    // Counts the poll above. More than 2 at the end means that at least one poll in the loop also
    // came back without a clip.
    int polls = 1;
    ASSERT_TRUE(eventually([&] {
        tts->poll();
        ++polls;
        return !device->clips.empty();
    }));
    EXPECT_GT(polls, 2);
    EXPECT_GT(lastClipSeconds(), 60.0);
}

TEST_F(TextToSpeechEspeakTest, AnOverlongTextIsSpokenOnlyUpToTheLimit) {
    ASSERT_TRUE(tts->initialise("en-US"));
    // The 200 KB question that once made a clip of gigabytes.
    tts->speak("Have you ever " + tts_test::longEnglish(2500));
    ASSERT_TRUE(pollUntilPlayed(1));
    // The upper bound shows that the text was cut, the lower one that its beginning is still
    // spoken instead of the whole being refused.
    EXPECT_LE(lastClipSeconds(), static_cast<double>(engine::limits::kClipSeconds));
    EXPECT_GT(lastClipSeconds(), 30.0);
    EXPECT_TRUE(t.logHas("is spoken only up to 2000"));
}

TEST_F(TextToSpeechEspeakTest, StopDuringSynthesisEndsAtOnceAndNothingOfItIsHeardLater) {
    ASSERT_TRUE(tts->initialise("en-US"));
    tts->speak(tts_test::longEnglish(400));
    // Seconds of synthesis: after a few frames it is well under way and far from done.
    for (int i = 0; i < 20; ++i) {
        tts->poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The synthesis is still running here, so stop() must not wait for it and its late result must
    // be thrown away.
    tts->stop();
    EXPECT_FALSE(tts->speaking());

    tts->speak("Hello there.");
    ASSERT_TRUE(pollUntilPlayed(1));
    for (int i = 0; i < 50; ++i) {
        tts->poll();
    }
    // Anything left of the stopped text would show as a second clip, or as a first one far longer
    // than a greeting.
    ASSERT_EQ(device->clips.size(), 1u);
    EXPECT_LT(lastClipSeconds(), 3.0) << "only the short one";
}

TEST_F(TextToSpeechEspeakTest, StopHaltsTheVoiceBeingHeardAndDropsTheQueue) {
    ASSERT_TRUE(tts->initialise("it-IT"));
    tts->speak("Prima domanda.");
    tts->speak("Seconda domanda.");
    ASSERT_TRUE(pollUntilPlayed(1));
    tts->stop();
    EXPECT_FALSE(tts->speaking());
    // The queued text leaves no trace here: one start at the default volume, then the stop.
    EXPECT_EQ(device->recording.lines(),
              (std::vector<std::string>{"play speech 1.00", "stop speech"}));
    // Keeps polling for at least 200 ms, in case the dropped text should turn up after all.
    for (int i = 0; i < 200; ++i) {
        tts->poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(device->clips.size(), 1u);
}

TEST_F(TextToSpeechEspeakTest, BlankTextSaysNothing) {
    ASSERT_TRUE(tts->initialise("fr-FR"));
    tts->speak("");
    tts->speak(" \n\t ");
    EXPECT_FALSE(tts->speaking());
}

TEST_F(TextToSpeechEspeakTest, WithoutAudioDeviceSpeechEndsWithOneWarning) {
    // Taken away after the service was made, so the lack of a device has to be noticed when a clip
    // is due to play.
    engine().services().remove<engine::audio::AudioDevice>();
    ASSERT_TRUE(tts->initialise("en-GB"));
    tts->speak("One.");
    tts->speak("Two.");
    // Both texts must come to an end although nothing can play them; a caller that waits for
    // speaking() to turn false would otherwise wait for good.
    EXPECT_TRUE(eventually([&] {
        tts->poll();
        return !tts->speaking();
    }));
    EXPECT_EQ(t.logCount("no audio device"), 1u);
}

TEST_F(TextToSpeechEspeakTest, AfterShutdownNothingIsSpoken) {
    ASSERT_TRUE(tts->initialise("en-US"));
    tts->speak(tts_test::longEnglish(100));
    // Comes while the long text is still being made, and has to end it like stop() does.
    tts->shutdown();
    EXPECT_FALSE(tts->speaking());
    EXPECT_FALSE(tts->available());

    // After shutdown the calls do nothing but stay allowed, a second shutdown() included. Of the
    // two failed initialise() calls one leaves a line in the log.
    tts->speak("Too late.");
    tts->poll();
    tts->stop();
    EXPECT_FALSE(tts->speaking());
    EXPECT_FALSE(tts->initialise("en-US"));
    EXPECT_FALSE(tts->initialise("en-US"));
    EXPECT_EQ(t.logCount("after shutdown"), 1u);
    tts->shutdown();
    EXPECT_TRUE(device->clips.empty());
}

TEST_F(TextToSpeechEspeakTest, SecondServiceIsRefusedWhileTheFirstLivesAndTakesOverAfter) {
    // The fixture's own service is the first and holds the library, so this one stays unavailable
    // for good.
    EspeakTextToSpeech second(engine());
    EXPECT_FALSE(second.available());
    EXPECT_EQ(t.logCount("held by another text-to-speech service"), 1u);
    EXPECT_FALSE(second.initialise("en-US"));

    // Shutting down is enough to give the library back; the first service need not be destroyed,
    // and the refused second one does not stand in the way.
    tts->shutdown();
    EspeakTextToSpeech third(engine());
    ASSERT_TRUE(third.available());
    ASSERT_TRUE(third.initialise("pt-BR"));
    third.speak("Você já dançou na chuva?");
    EXPECT_TRUE(eventually([&] {
        third.poll();
        return !device->clips.empty();
    }));
}

TEST_F(TextToSpeechEspeakTest, SpeakBeforeAnyLocaleUsesTheDeviceLanguage) {
    const char* saved = std::getenv("LC_ALL");
    // A copy, because the pointer from getenv may no longer be valid once the variable is set
    // again.
    const std::optional<std::string> previous =
        saved ? std::optional<std::string>(saved) : std::nullopt;
    ::setenv("LC_ALL", "fr_FR.UTF-8", 1);
    tts->speak("Bonjour.");
    // Put back before the checks, so that a failing one leaves the environment as it was. It also
    // means that speak() itself has to read the language, not a later poll.
    previous ? ::setenv("LC_ALL", previous->c_str(), 1) : ::unsetenv("LC_ALL");

    EXPECT_EQ(tts->voice(), "roa/fr");
    EXPECT_TRUE(pollUntilPlayed(1));
}

TEST(TextToSpeechMissingDataTest, OneErrorThenSilenceAndTheLibraryIsNotSpent) {
    testkit::TestEngine t;
    auto device = std::make_shared<ClipKeepingDevice>();
    t->services().set<engine::audio::AudioDevice>(device);
    // The folder exists but holds no voice data, so the start of the library fails.
    const std::filesystem::path empty = t.folder() / "no-voices";
    std::filesystem::create_directories(empty);
    {
        EspeakTextToSpeech tts(t.engine(), empty);
        EXPECT_FALSE(tts.available());
        EXPECT_FALSE(tts.initialise("en-US"));
        tts.speak("Hello.");
        tts.poll();
        EXPECT_FALSE(tts.speaking());
    }
    EXPECT_EQ(t.logCount("no espeak-ng data"), 1u);
    // One line in the whole log: the calls after the first failure add nothing to it.
    ASSERT_EQ(t->log().lines().size(), 1u);
    EXPECT_EQ(t->log().lines()[0].level, engine::LogLevel::Error);

    // A failed start must leave the library usable, so a service with the normal data works later
    // in the same process.
    EspeakTextToSpeech working(t.engine());
    ASSERT_TRUE(working.available());
    EXPECT_TRUE(working.initialise("es-ES"));
}

} // namespace

namespace {

// The service is made while espeak-ng starts on its worker: what the start says is told by the
// first call that needs it (the first frame's), or at the end by a service never used.
TEST(TextToSpeechStartTest, TheStartIsWaitedForAndToldByTheFirstCallNotTheConstructor) {
    testkit::TestEngine t;
    const std::filesystem::path empty = t.folder() / "no-voices";
    std::filesystem::create_directories(empty);
    {
        EspeakTextToSpeech tts(t.engine(), empty);
        EXPECT_FALSE(t.logHas("no espeak-ng data")) << "the constructor does not wait";
        // The first call that needs the library: it waits for the start to end and reports the
        // failure before it returns.
        EXPECT_FALSE(tts.initialise("en-US"));
        EXPECT_EQ(t.logCount("no espeak-ng data"), 1u);
        tts.poll();
        EXPECT_FALSE(tts.available());
    }
    // Still one: the destructor does not repeat what a call has already told.
    EXPECT_EQ(t.logCount("no espeak-ng data"), 1u);
    { EspeakTextToSpeech unused(t.engine(), empty); }
    EXPECT_EQ(t.logCount("no espeak-ng data"), 2u) << "a service never used still tells it";

    // A service that never settled gives espeak-ng back too.
    EspeakTextToSpeech working(t.engine());
    EXPECT_TRUE(working.initialise("es-ES"));
}

} // namespace

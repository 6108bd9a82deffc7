/*
 * Exercises the recording text-to-speech fake through the two records it keeps. spoken() holds the
 * utterances that would have been heard, each with the locale and settings in force, while calls()
 * logs requests in order, even those that had no effect. Each test drives a fresh fake through
 * initialise, speak and the ways speech can end, then checks one or both records.
 */
#include "platform/RecordingTextToSpeech.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using platform::RecordingTextToSpeech;
using ::testing::ElementsAre;

TEST(TextToSpeechRecordingTest, KeepsWhatWasSaidWithItsLocaleAndSettings) {
    RecordingTextToSpeech tts;
    tts.initialise("es-ES");
    tts.speak("¿Hola?", 0.5f, 0.25f, 1.5f);
    tts.initialise("de-DE");
    // Volume, rate and pitch are left out here, so the checks on the second utterance pin the
    // defaults: 1.0, 0.5 and 1.0.
    tts.speak("Hallo");

    ASSERT_EQ(tts.spoken().size(), 2u);
    const platform::SpokenUtterance& first = tts.spoken()[0];
    EXPECT_EQ(first.text, "¿Hola?");
    EXPECT_EQ(first.locale, "es-ES");
    EXPECT_FLOAT_EQ(first.volume, 0.5f);
    EXPECT_FLOAT_EQ(first.rate, 0.25f);
    EXPECT_FLOAT_EQ(first.pitch, 1.5f);
    const platform::SpokenUtterance& second = tts.spoken()[1];
    EXPECT_EQ(second.locale, "de-DE");
    EXPECT_FLOAT_EQ(second.volume, 1.0f);
    EXPECT_FLOAT_EQ(second.rate, 0.5f);
    EXPECT_FLOAT_EQ(second.pitch, 1.0f);
}

TEST(TextToSpeechRecordingTest, RefusedLocaleIsSilentUntilAGoodOneIsChosen) {
    RecordingTextToSpeech tts;
    tts.refuse("xx-XX");
    EXPECT_TRUE(tts.initialise("en-US"));
    EXPECT_FALSE(tts.initialise("xx-XX"));
    // The refused locale must not leave en-US in force: this text is expected in calls() but not
    // in spoken().
    tts.speak("unheard");
    EXPECT_FALSE(tts.speaking());
    EXPECT_TRUE(tts.initialise("en-GB"));
    tts.speak("heard");

    ASSERT_EQ(tts.spoken().size(), 1u);
    EXPECT_EQ(tts.spoken()[0].text, "heard");
    EXPECT_EQ(tts.spoken()[0].locale, "en-GB");
    EXPECT_THAT(tts.calls(), ElementsAre("initialise en-US", "initialise xx-XX", "speak unheard",
                                         "initialise en-GB", "speak heard"));
}

TEST(TextToSpeechRecordingTest, SpeakingLastsUntilStopFinishOrShutdown) {
    RecordingTextToSpeech tts;
    tts.initialise("fr-FR");
    tts.speak("un");
    EXPECT_TRUE(tts.speaking());
    tts.stop();
    EXPECT_FALSE(tts.speaking());

    tts.speak("deux");
    // finish() ends the speech without an entry in calls(): the list expected below goes from
    // "speak deux" straight to "speak trois".
    tts.finish();
    EXPECT_FALSE(tts.speaking());

    tts.speak("trois");
    tts.shutdown();
    EXPECT_FALSE(tts.speaking());
    // Shutdown is final: "quatre" is logged but not kept, so spoken() stays at three, and even
    // fr-FR, the locale in use until then, is now refused.
    tts.speak("quatre");
    EXPECT_FALSE(tts.initialise("fr-FR"));
    EXPECT_EQ(tts.spoken().size(), 3u);
    EXPECT_THAT(tts.calls(),
                ElementsAre("initialise fr-FR", "speak un", "stop", "speak deux", "speak trois",
                            "shutdown", "speak quatre", "initialise fr-FR"));
}

} // namespace

/*
 * Checks when a question is read aloud and what silences it, against a speech service that records
 * its calls instead of talking. The tests build a round, bring a question on screen with
 * openAndShow, move the test clock and compare what was recorded. The clock is the key: automatic
 * reading comes one second after the question appears, so a test acts at 0.5 s to be ahead of it
 * and looks at 1.0 s or later to be past it.
 */
#include "VoiceFixture.hpp"

#include <gtest/gtest.h>

namespace voicetest {
namespace {

class VoiceQuestionTest : public VoiceTest {};

struct LocaleCase {
    int language;
    const char* locale;
    const char* text;
};

class VoiceLocaleTest : public VoiceTest, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(VoiceLocaleTest, TheQuestionIsSpokenOneSecondAfterItAppearsInTheLocaleOfTheLanguage) {
    const LocaleCase& c = GetParam();
    // The language has to be stored before build, because the locale is checked right after it,
    // before a question is open.
    prefs().setInt("IDIOMA", c.language);
    build(2);
    EXPECT_EQ(speech->locale(), c.locale);
    openAndShow(); // the question appeared less than 0.05 s ago
    // The question is up to 0.05 s old here, so 0.9 s more stays below the one second. The next
    // 0.15 s brings its age to at least 1.05 s.
    t.advance(0.9);
    EXPECT_TRUE(speech->spoken().empty());
    t.advance(0.15);
    ASSERT_EQ(speech->spoken().size(), 1u);
    const platform::SpokenUtterance& said = speech->spoken().front();
    EXPECT_EQ(said.text, c.text);
    EXPECT_EQ(said.locale, c.locale);
    EXPECT_EQ(said.volume, 1.0f);
    EXPECT_EQ(said.rate, 0.5f);
    EXPECT_EQ(said.pitch, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, VoiceLocaleTest,
    ::testing::Values(LocaleCase{0, "es-ES", "¿Alguna vez es0?"},
                      LocaleCase{1, "en-US", "Have you ever en0?"}, LocaleCase{2, "fr-FR", "fr0"},
                      LocaleCase{3, "de-DE", "de0"}, LocaleCase{4, "zh-CN", "zh0"},
                      LocaleCase{5, "it-IT", "it0"}, LocaleCase{6, "pt-BR", "pt0"}));

TEST_F(VoiceQuestionTest, ChoosingGermanReinitialisesWithinOneFrameAndTheNextQuestionIsGerman) {
    prefs().setInt("IDIOMA", 1);
    build(2);
    // Drops what build recorded for English, so the list below holds just the effect of the
    // language change.
    speech->clear();
    prefs().setInt("IDIOMA", 3);
    t.step();
    // Comparing the whole list also rules out a second initialisation or a stray stop.
    EXPECT_EQ(speech->calls(), (std::vector<std::string>{"initialise de-DE"}));
    openAndShow();
    t.advance(1.0);
    ASSERT_EQ(speech->spoken().size(), 1u);
    EXPECT_EQ(speech->spoken().front().text, "de0");
    EXPECT_EQ(speech->spoken().front().locale, "de-DE");
}

TEST_F(VoiceQuestionTest, PressingYesStopsTheSpeechAtOnceBeforeTheEvaluation) {
    build(2);
    ControladorJuegoVerdades& r = openAndShow();
    t.advance(1.0);
    ASSERT_TRUE(speech->speaking());
    shown()->PulsaSi();
    EXPECT_FALSE(speech->speaking());
    EXPECT_EQ(r.numeroDePreguntaActiva, 0) << "the evaluation is still 0.3 s away";
    // 0.35 s covers the 0.3 s wait for the evaluation with a little to spare for the frame length.
    t.advance(0.35);
    EXPECT_EQ(r.numeroDePreguntaActiva, 1);
}

TEST_F(VoiceQuestionTest, SwitchingTheVoiceOnWithinTheFirstSecondSpeaksThatQuestion) {
    build(2);
    HablaConmuta& control = voiceSwitch();
    // The control starts with the voice on, so the first toggle turns it off and the second, half
    // a second into the question, turns it on again.
    t.step();
    control.ConmutaHablar();
    openAndShow();
    t.advance(0.5);
    control.ConmutaHablar();
    // The second is counted from the question's appearance and not from the toggle: 0.5 s before
    // it and 0.5 s after it are enough.
    t.advance(0.5);
    EXPECT_EQ(spokenTexts(), (std::vector<std::string>{"¿Alguna vez es0?"}));
}

// A question left before its second is up is not read out over the next screen.
TEST_F(VoiceQuestionTest, AQuestionLeftWithinItsFirstSecondIsNeverSpoken) {
    struct Case {
        const char* name;
        void (ModificadorPregunta::*leave)();
    };
    // Member pointers let one loop try the five ways of leaving a question.
    const Case cases[] = {{"yes", &ModificadorPregunta::PulsaSi},
                          {"no", &ModificadorPregunta::PulsaNo},
                          {"skip", &ModificadorPregunta::PasandoDeResponder},
                          {"previous", &ModificadorPregunta::PreguntaAnterior},
                          {"share", &ModificadorPregunta::PulsaCompartir}};
    build(10);
    for (const Case& c : cases) {
        openAndShow();
        speech->clear();
        t.advance(0.5);
        ASSERT_NE(shown(), nullptr) << c.name;
        (shown()->*c.leave)();
        // By now 1.5 s have passed since the question appeared, well beyond the moment it would
        // have been read.
        t.advance(1.0);
        EXPECT_TRUE(speech->spoken().empty()) << c.name;
        // Removes the opened object and lets a frame pass, so that the next case opens its own.
        engine().destroy(*open);
        t.step();
    }
}

TEST_F(VoiceQuestionTest, GoingOnFromAResultStopsAQuestionReadAloudThere) {
    build(2);
    openAndShow();
    answer(true);
    // On the result the reading comes from this request, not from the one-second wait.
    shown()->PlayPregunta();
    ASSERT_TRUE(speech->speaking());
    shown()->OtraPregunta();
    EXPECT_FALSE(speech->speaking());
}

TEST_F(VoiceQuestionTest, ReadAloudWithinTheFirstSecondSpeaksTheQuestionOnce) {
    build(2);
    openAndShow();
    t.advance(0.5);
    shown()->PlayPregunta();
    // This passes the one-second mark, so a second entry would show that the automatic reading was
    // still pending after the request.
    t.advance(1.0);
    EXPECT_EQ(spokenTexts(), (std::vector<std::string>{"¿Alguna vez es0?"}));
}

TEST_F(VoiceQuestionTest, ClosingTheCategoryWithTheBackControlStopsTheSpeech) {
    build(2);
    ControladorJuegoVerdades& r = openAndShow();
    t.advance(1.0);
    ASSERT_TRUE(speech->speaking());
    // Closing goes through the round controller here, not through the question as in the tests
    // above.
    r.EjecutaAtras();
    EXPECT_FALSE(speech->speaking());
}

} // namespace
} // namespace voicetest

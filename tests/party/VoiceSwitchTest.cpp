/*
 * Checks the switch that turns reading aloud on and off, and that its state agrees in several
 * places: the stored "Hablar" value (1 on, 0 off), the game controller's activarTextoHablado, and
 * the switch's own flag and strike-through mark. Building a round with a game controller stores 1;
 * the switch takes up the stored value when it first runs, and ConmutaHablar flips it. A frame
 * must therefore pass between making a switch and looking at it.
 */
#include "VoiceFixture.hpp"

#include <gtest/gtest.h>

namespace voicetest {
namespace {

class VoiceSwitchTest : public VoiceTest {};

TEST_F(VoiceSwitchTest, EveryStartStoresTheVoiceOnAndTheSwitchShowsIt) {
    // A 0 left by an earlier run must not last: build writes 1 over it. The default of -1 below
    // tells a missing value from a stored 0.
    prefs().setInt("Hablar", 0);
    build(2);
    HablaConmuta& control = voiceSwitch();
    t.step();
    EXPECT_EQ(prefs().getInt("Hablar", -1), 1);
    EXPECT_TRUE(game->activarTextoHablado);
    EXPECT_FALSE(control.desactivado);
    EXPECT_FALSE(markShown(control));
}

TEST_F(VoiceSwitchTest, SwitchingOffStoresZeroStopsTheSpeechAndHidesTheReadAloudButton) {
    build(2);
    HablaConmuta& control = voiceSwitch();
    openAndShow();
    t.advance(1.0);
    ASSERT_TRUE(speech->speaking());
    ASSERT_TRUE(shown()->botonPlay->activeSelf());

    control.ConmutaHablar();
    EXPECT_EQ(prefs().getInt("Hablar", -1), 0);
    EXPECT_FALSE(speech->speaking()) << "stopped at once";
    EXPECT_EQ(speech->calls().back(), "stop");
    EXPECT_TRUE(control.desactivado);
    EXPECT_TRUE(markShown(control));
    EXPECT_FALSE(game->activarTextoHablado);
    // The button follows at the next frame, whereas the speech and the stored value change inside
    // the call.
    t.step();
    EXPECT_FALSE(shown()->botonPlay->activeSelf());

    speech->clear();
    shown()->PasandoDeResponder();
    // kLoad covers the change of question and 1.1 s passes its reading time. The check that a
    // question is shown keeps the silence from being a mere lack of one.
    t.advance(kLoad + 1.1);
    ASSERT_NE(shown(), nullptr);
    EXPECT_TRUE(speech->spoken().empty()) << "the next question is not read";
}

TEST_F(VoiceSwitchTest, ASwitchEnabledLaterInTheRunShowsTheVoiceOff) {
    build(1);
    HablaConmuta& first = voiceSwitch();
    t.step();
    first.ConmutaHablar();
    HablaConmuta& later = voiceSwitch("VozPausa");
    // Deactivated before its first frame, the second switch has not run yet, so it takes up the
    // stored 0 only once it is enabled.
    later.gameObject().setActive(false);
    t.step(3);
    later.gameObject().setActive(true);
    t.step();
    EXPECT_TRUE(later.desactivado);
    EXPECT_TRUE(markShown(later));
    EXPECT_FALSE(game->activarTextoHablado);

    later.ConmutaHablar();
    EXPECT_EQ(prefs().getInt("Hablar", -1), 1);
    EXPECT_TRUE(game->activarTextoHablado);
    EXPECT_FALSE(markShown(later));
}

TEST_F(VoiceSwitchTest, ARestartTurnsTheVoiceOnAgain) {
    build(1);
    HablaConmuta& control = voiceSwitch();
    t.step();
    control.ConmutaHablar();
    ASSERT_EQ(prefs().getInt("Hablar", -1), 0);

    t.restart();
    // After the restart the set-up is repeated by hand, so the speech service is registered again
    // before the round is built.
    SetUp();
    speech->clear();
    build(2);
    HablaConmuta& again = voiceSwitch();
    t.step();
    EXPECT_EQ(prefs().getInt("Hablar", -1), 1);
    EXPECT_FALSE(again.desactivado);
    EXPECT_FALSE(markShown(again));
    openAndShow();
    t.advance(1.0);
    EXPECT_EQ(spokenTexts(), (std::vector<std::string>{"¿Alguna vez es0?"}));
}

TEST_F(VoiceSwitchTest, AStoredValueOtherThanZeroOrOneLeavesTheSwitchAsTheSceneMadeIt) {
    build(1);
    // This comes after build, which would overwrite it with 1. As 4 means neither on nor off, the
    // flag stays false and the mark stays visible, as they were created.
    prefs().setInt("Hablar", 4);
    HablaConmuta& control = voiceSwitch();
    t.step();
    EXPECT_FALSE(control.desactivado);
    EXPECT_TRUE(markShown(control));
    EXPECT_TRUE(game->activarTextoHablado);
}

TEST_F(VoiceSwitchTest, WithoutAGameControllerTheSwitchStillKeepsItsState) {
    // With no controller nothing writes 1, so the switch starts as off and the toggle is what
    // stores the first 1.
    build(1, false);
    HablaConmuta& control = voiceSwitch();
    t.step();
    EXPECT_TRUE(control.desactivado) << "nothing stored the voice on";
    control.ConmutaHablar();
    EXPECT_EQ(prefs().getInt("Hablar", -1), 1);
    EXPECT_FALSE(markShown(control));
}

} // namespace
} // namespace voicetest

/*
 * Checks when a question of the party scene is read aloud, by putting in place of the speech
 * service a voice that counts the calls to speak. Each test sets its services and preferences
 * before the scene is loaded, lets the start-up run for eight seconds, then clicks the play button
 * and a category and runs frames until an object tagged PANEL_PREGUNTA turns up. From there the
 * tests differ in what fills the next second: the back key, nothing, or an interstitial on screen.
 */
#include "engine/Prefs.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/UiSetup.hpp"
#include "party/scene/PartyScene.hpp"
#include "platform/FakeAdsSdk.hpp"
#include "platform/TextToSpeech.hpp"
#include "services/AdmobZorvik.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace {

// initialise succeeds and speaking answers false, so a caller that asks either is never held up by
// an earlier speech. Only the number of speak calls is kept, not the text.
class CountingVoice : public platform::TextToSpeech {
public:
    bool initialise(std::string_view) override { return true; }
    bool speaking() const override { return false; }
    void stop() override {}
    void speak(std::string_view, float, float, float) override { ++spoken; }
    void shutdown() override {}
    int spoken = 0;
};

// A failed assertion returns from this helper only: the test is marked as failed but goes on after
// the call.
void click(testkit::TestEngine& t, const std::string& name) {
    engine::GameObject* object = t->find(name);
    ASSERT_NE(object, nullptr) << name;
    auto* button = object->getComponent<engine::ui::Button>();
    ASSERT_NE(button, nullptr) << name;
    button->click();
    t.step();
}

void pressBack(testkit::TestEngine& t) {
    auto* input = t->services().get<engine::input::Input>();
    // Press and release go into separate frames, so the scene meets them one after the other
    // rather than both in one step.
    input->push(engine::input::BackDown{});
    t.step();
    input->push(engine::input::BackUp{});
    t.step();
}

// The party scene after its start-up, a category open and its first question on screen; the
// back key comes `after` seconds later, before the question is read aloud.
TEST(PartySceneSpeech, TheBackKeyWithinTheFirstSecondOfAQuestionCancelsItsSpeech) {
    for (double after : {0.1, 0.5, 0.7, 0.9}) {
        SCOPED_TRACE(after);
        testkit::TestEngine t;
        auto voice = std::make_shared<CountingVoice>();
        t->services().set<platform::TextToSpeech>(voice);
        t->prefs().setInt("IDIOMA", 1);
        t->prefs().setInt("POLITIC NEW", 1);
        engine::ui::installUi(t.engine());
        t->registerScene("party", party::buildPartyScene);
        t->loadScene("party");
        t.advance(8);
        click(t, "PlayButton");
        t.advance(1);
        click(t, "CategoryButton(Clone)");
        // The panel comes up some frames after the click. The bound of 600 ends the loop if it
        // never does, and the assertion below then stops the test.
        for (int frame = 0; frame < 600 && !t->findWithTag("PANEL_PREGUNTA"); ++frame) {
            t.step();
        }
        ASSERT_NE(t->findWithTag("PANEL_PREGUNTA"), nullptr);
        t.advance(after);
        pressBack(t);
        // Speech that was merely delayed would still be counted: with the shortest wait, 0.1 + 2 =
        // 2.1 seconds is well past the one-second mark.
        t.advance(2);
        EXPECT_EQ(voice->spoken, 0);
        EXPECT_EQ(t->findWithTag("PANEL_PREGUNTA"), nullptr);
    }
}

// Left alone, the same question is read aloud a second after it appears.
TEST(PartySceneSpeech, AQuestionLeftOnScreenIsSpokenAfterASecond) {
    testkit::TestEngine t;
    auto voice = std::make_shared<CountingVoice>();
    t->services().set<platform::TextToSpeech>(voice);
    t->prefs().setInt("POLITIC NEW", 1);
    engine::ui::installUi(t.engine());
    t->registerScene("party", party::buildPartyScene);
    t->loadScene("party");
    t.advance(8);
    click(t, "PlayButton");
    t.advance(1);
    click(t, "CategoryButton(Clone)");
    for (int frame = 0; frame < 600 && !t->findWithTag("PANEL_PREGUNTA"); ++frame) {
        t.step();
    }
    // The two checks enclose the moment of speech: 0.9 seconds is before it, 0.9 + 0.2 = 1.1
    // seconds after it.
    t.advance(0.9);
    EXPECT_EQ(voice->spoken, 0);
    t.advance(0.2);
    EXPECT_EQ(voice->spoken, 1);
}

// Frames with the ads SDK's events delivered first, as the app loop does.
void runWithAds(testkit::TestEngine& t, platform::FakeAdsSdk& sdk, double seconds) {
    // The end is fixed once from the engine's own clock, so the last frame may run slightly past
    // it.
    const double end = t->time().time + seconds;
    while (t->time().time < end) {
        sdk.poll();
        t.step();
    }
}

// An interstitial comes up with the category: its question is read only once the ad is closed,
// a second after, and never under it, however long the player keeps the ad.
TEST(PartySceneSpeech, AQuestionUnderAnInterstitialIsSpokenOnlyAfterTheAdCloses) {
    testkit::TestEngine t;
    auto voice = std::make_shared<CountingVoice>();
    auto sdk = std::make_shared<platform::FakeAdsSdk>();
    t->services().set<platform::TextToSpeech>(voice);
    t->services().set<platform::AdsSdk>(sdk);
    t->prefs().setInt("POLITIC NEW", 1);
    engine::ui::installUi(t.engine());
    t->registerScene("party", party::buildPartyScene);
    t->loadScene("party");
    runWithAds(t, *sdk, 8);
    services::AdmobZorvik* ads = services::AdmobZorvik::instance.get();
    ASSERT_NE(ads, nullptr);
    // The instance comes with the loaded scene, so this can only be set after the load, and it has
    // to be set before the category click that brings up the ad.
    ads->frecuenciaAnuncios = 1;
    click(t, "PlayButton");
    runWithAds(t, *sdk, 1);
    click(t, "CategoryButton(Clone)");
    for (int frame = 0; frame < 600 && !t->findWithTag("PANEL_PREGUNTA"); ++frame) {
        sdk->poll();
        t.step();
    }
    ASSERT_NE(t->findWithTag("PANEL_PREGUNTA"), nullptr);
    // Borrowed from the SDK's list, which stays alive through sdk until the test ends.
    platform::FakeAdsSdk::Interstitial* shown = nullptr;
    for (const auto& ad : sdk->interstitials()) {
        if (ad->onScreen()) {
            shown = ad.get();
        }
    }
    ASSERT_NE(shown, nullptr);
    // Four seconds is far beyond the one-second delay, so a timer that kept running beneath the ad
    // would have spoken by now.
    runWithAds(t, *sdk, 4);
    EXPECT_EQ(voice->spoken, 0);
    shown->close();
    runWithAds(t, *sdk, 0.9);
    EXPECT_EQ(voice->spoken, 0);
    runWithAds(t, *sdk, 0.5);
    EXPECT_EQ(voice->spoken, 1);
    // Three more seconds show that the question is not read a second time.
    runWithAds(t, *sdk, 3);
    EXPECT_EQ(voice->spoken, 1);
}

} // namespace

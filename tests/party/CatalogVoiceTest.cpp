/*
 * Checks the controller's speech handling and its cross-promotion list. The voice tests register a
 * FakeVoice before build, so that calls from the first frame are recorded, then compare the
 * complete call list after each action. The cross-promotion tests instead place a RemoteConfigMain
 * in the scene and change its text and ready flag between frames to see when the controller reads
 * the list again.
 */
#include "services/RemoteConfigMain.hpp"
#include "tests/party/CatalogFixture.hpp"

#include <gmock/gmock.h>

namespace catalogtest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CatalogVoiceTest : public CatalogTest {
protected:
    std::shared_ptr<FakeVoice> voice = std::make_shared<FakeVoice>();

    // Call before build; otherwise the "init" of the first frame is not recorded.
    void withVoice() { engine().services().set<platform::TextToSpeech>(voice); }
};

TEST_F(CatalogVoiceTest, EveryStartTurnsTheVoiceOn) {
    // Stores the voice as off, so the 1 read back after build must have been written at start.
    prefs().setInt("Hablar", 0);
    build(1);
    EXPECT_EQ(prefs().getInt("Hablar"), 1);
    EXPECT_TRUE(controller->activarTextoHablado);
}

TEST_F(CatalogVoiceTest, TheLocaleFollowsTheStoredLanguage) {
    withVoice();
    build(1);
    EXPECT_THAT(voice->calls, ElementsAre("init es-ES"));
    voice->calls.clear();

    prefs().setInt("IDIOMA", 3);
    // One frame is enough: the controller notices the changed preference without being told.
    t->step();
    EXPECT_THAT(voice->calls, ElementsAre("init de-DE"));
    EXPECT_EQ(controller->indexIdioma, 3);

    voice->calls.clear();
    // Index 9 has no locale here: the controller takes over the number but leaves the voice alone,
    // even over three frames.
    prefs().setInt("IDIOMA", 9);
    t->step(3);
    EXPECT_THAT(voice->calls, IsEmpty());
    EXPECT_EQ(controller->indexIdioma, 9);
}

TEST_F(CatalogVoiceTest, QuestionsAreSpokenOnlyWhileTheVoiceIsOn) {
    withVoice();
    build(1);
    voice->calls.clear();
    controller->HablaLaPregunta("Have you ever sung?");
    // A question first stops whatever is being said, then speaks with volume 1, rate 0.5 and pitch
    // 1.
    EXPECT_THAT(voice->calls,
                ElementsAre("stop", "speak Have you ever sung? 1.000000 0.500000 1.000000"));

    // ElementsAre matches the whole list, so it is emptied before every stage.
    voice->calls.clear();
    controller->DesactivarVoz();
    controller->HablaLaPregunta("¿Alguna vez cantado?");
    controller->ParaPreguntaVoz();
    // The three calls together give a single stop and no speech.
    EXPECT_THAT(voice->calls, ElementsAre("stop"));

    voice->calls.clear();
    controller->MostrandoMenuPrincipal();
    EXPECT_THAT(voice->calls, ElementsAre("stop")) << "going back stops speech even when off";

    voice->calls.clear();
    controller->ActivarVoz();
    controller->ParaPreguntaVoz();
    EXPECT_THAT(voice->calls, ElementsAre("stop"));
}

TEST_F(CatalogVoiceTest, QuittingShutsTheVoiceDown) {
    withVoice();
    build(1);
    voice->calls.clear();
    engine().applicationQuit();
    EXPECT_THAT(voice->calls, ElementsAre("shutdown"));
}

TEST_F(CatalogVoiceTest, WithoutASpeechServiceTheVoiceOperationsDoNothing) {
    // No withVoice() here, so every call below has to cope with the service being absent;
    // switching the voice off must still clear the flag.
    build(1);
    controller->HablaLaPregunta("x");
    controller->ParaPreguntaVoz();
    controller->DesactivarVoz();
    controller->CompruebaLenguaje();
    engine().applicationQuit();
    EXPECT_FALSE(controller->activarTextoHablado);
}

class CatalogCrossPromoTest : public CatalogTest {
protected:
    services::RemoteConfigMain* holder = nullptr;

    void buildWithHolder(const std::string& moreGames) {
        build(1, [&](ControlaJuego&) {
            // Created inside `configure`, so the holder and its text are in place before the
            // controller's first frame.
            holder =
                &engine().createObject("RemoteConfig").addComponent<services::RemoteConfigMain>();
            holder->moreGames = moreGames;
        });
    }
    std::vector<std::string> games() const {
        std::vector<std::string> names;
        for (const auto& entry : controller->item.crossItems) {
            names.push_back(entry.game);
        }
        return names;
    }
};

TEST_F(CatalogCrossPromoTest, WithoutTheRemoteHolderTheListStaysEmpty) {
    build(1);
    t->step(3);
    EXPECT_THAT(controller->item.crossItems, IsEmpty());
    // Still true, meaning the one later read has not been used up.
    EXPECT_TRUE(controller->updateOnlyOne);
}

TEST_F(CatalogCrossPromoTest, TheListIsReadAtStartAndOnceMoreWhenFetchedValuesArrive) {
    buildWithHolder(R"({"crossItems":[{"game":"Uno"}]})");
    EXPECT_THAT(games(), ElementsAre("Uno"));

    holder->moreGames = R"({"crossItems":[{"game":"Dos"},{"game":"Tres"}]})";
    t->step(2);
    EXPECT_THAT(games(), ElementsAre("Uno")) << "not before the values are in place";
    holder->updateValues = true;
    t->step();
    EXPECT_THAT(games(), ElementsAre("Dos", "Tres"));
    EXPECT_FALSE(controller->updateOnlyOne);

    // updateValues is still true here, so only the cleared updateOnlyOne keeps this empty list
    // from replacing the two games.
    holder->moreGames = R"({"crossItems":[]})";
    t->step(2);
    EXPECT_THAT(games(), ElementsAre("Dos", "Tres")) << "read exactly once";
}

TEST_F(CatalogCrossPromoTest, BrokenListTextGivesAnEmptyListAndALogLine) {
    buildWithHolder("{not json");
    EXPECT_THAT(controller->item.crossItems, IsEmpty());
    EXPECT_TRUE(t->logHas("cross_promotion"));
}

} // namespace
} // namespace catalogtest

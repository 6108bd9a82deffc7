/*
 * Checks what the unlock offer of a locked category tells the player when no video can be watched,
 * or when one is closed too soon. openOffer sets the network, the language and the preferences,
 * loads the scene and clicks its way to the offer; the tests then look up cards and texts by
 * object name. The network state is an override, so the results do not depend on the connection of
 * the machine.
 */
#include "engine/Prefs.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSetup.hpp"
#include "party/scene/PartyScene.hpp"
#include "platform/Reachability.hpp"
#include "services/AdmobZorvik.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Only the object itself is checked, so the name has to be that of one carrying a Button.
void click(testkit::TestEngine& t, const std::string& name) {
    engine::GameObject* object = t->find(name);
    ASSERT_NE(object, nullptr) << name;
    object->getComponent<engine::ui::Button>()->click();
    t.step();
}

std::string textOf(testkit::TestEngine& t, const std::string& name) {
    engine::GameObject* object = t->find(name);
    // A missing object gives a text that matches no expected words, so the comparison fails with a
    // readable value.
    return object ? object->getComponent<engine::ui::Text>()->text : "<none>";
}

bool shown(testkit::TestEngine& t, const std::string& name) {
    engine::GameObject* object = t->find(name);
    // An object counts as shown only if its parents are active too; one that does not exist counts
    // as hidden.
    return object && object->activeInHierarchy();
}

// The party scene past its start-up in `language`, on a network that is up or down, with the
// unlock offer of the first locked category open.
void openOffer(testkit::TestEngine& t, int language, bool online) {
    auto network = std::make_shared<platform::Reachability>();
    network->setOverride(online ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                                : platform::NetworkReachability::NotReachable);
    t->services().set(network);
    t->prefs().setInt("IDIOMA", language);
    t->prefs().setInt("POLITIC NEW", 1);
    engine::ui::installUi(t.engine());
    t->registerScene("party", party::buildPartyScene);
    t->loadScene("party");
    t.advance(8);
    click(t, "PlayButton");
    t.advance(1);
    engine::GameObject* content = t->find("CategoryGrid");
    ASSERT_NE(content, nullptr);
    // Children are counted from 0, so this is the second button of the grid.
    content->child(1).getComponent<engine::ui::Button>()->click();
    t.advance(2.5);
}

TEST(PartySceneVideoOffer, OfflineTheOfferSaysThereIsNoConnectionInThePlayersLanguage) {
    const std::pair<int, const char*> cases[] = {
        {0, "Sin conexión a internet. Inténtalo de nuevo cuando estés en línea."},
        {1, "No internet connection. Try again when you're online."},
        {3, "Keine Internetverbindung. Versuch es noch mal, wenn du online bist."},
        {4, "没有网络连接。请联网后再试。"}};
    for (const auto& [language, words] : cases) {
        SCOPED_TRACE(language);
        // A new engine for each language, so every round goes through the start-up with its own
        // preference.
        testkit::TestEngine t;
        openOffer(t, language, false);
        ASSERT_TRUE(shown(t, "WatchVideoButton"));
        click(t, "WatchVideoButton");
        EXPECT_TRUE(shown(t, "VideoOffline"));
        EXPECT_FALSE(shown(t, "VideoNotReady"));
        EXPECT_EQ(textOf(t, "VideoOffline"), words);
    }
}

TEST(PartySceneVideoOffer, AVideoClosedEarlySaysNothingWasUnlockedForAFewSeconds) {
    testkit::TestEngine t;
    openOffer(t, 1, true);
    EXPECT_FALSE(shown(t, "VideoClosedCard"));
    services::AdmobZorvik* ads = services::AdmobZorvik::instance.get();
    ASSERT_NE(ads, nullptr);
    // Raising the counter takes the place of playing a video and closing it before the reward. The
    // card has to notice the change within the next frame.
    ++ads->videosCerradosSinRecompensa;
    t.step();
    EXPECT_TRUE(shown(t, "VideoClosedCard"));
    EXPECT_EQ(textOf(t, "VideoClosedText"), "The video was closed early, so nothing was unlocked.");
    // The card is up one frame after the change and has to be gone 3.1 seconds later.
    t.advance(3.1);
    EXPECT_FALSE(shown(t, "VideoClosedCard"));
}

} // namespace

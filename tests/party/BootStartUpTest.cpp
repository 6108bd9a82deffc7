#include "engine/Prefs.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSetup.hpp"
#include "party/LogoShownAt.hpp"
#include "party/scene/BootScene.hpp"
#include "party/scene/PartyScene.hpp"
#include "platform/DeviceInfo.hpp"
#include "platform/FakeRemoteConfigClient.hpp"
#include "platform/HttpRemoteConfigClient.hpp"
#include "platform/Reachability.hpp"
#include "platform/Settings.hpp"
#include "tests/platform/LoopbackServer.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace {

// The program's start: the boot scene, then the real party scene, on a device whose language,
// network and configuration server a case chooses.
class BootStartUpTest : public ::testing::Test {
protected:
    enum class Network { Offline, OnlineHangingServer, OnlineNoServer };

    void start(Network network, const std::string& deviceLanguage = "en") {
        auto reach = std::make_shared<platform::Reachability>();
        reach->setOverride(network == Network::Offline
                               ? platform::NetworkReachability::NotReachable
                               : platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        t->services().set(reach);
        auto device = std::make_shared<platform::DeviceInfo>();
        device->language = deviceLanguage;
        t->services().set(device);
        if (network == Network::OnlineHangingServer) {
            server.serve(testkit::reply("{}").as(testkit::Reply::Mode::Hang));
            platform::Settings settings;
            settings.remoteConfigUrl = server.url();
            settings.remoteConfigTimeoutSeconds = 30;
            settings.remoteConfigMinimumIntervalSeconds = 0;
            client = std::make_shared<platform::HttpRemoteConfigClient>(
                settings, t->paths().temporaryCache() / "remote-config", t->log());
            t->services().set<platform::RemoteConfigClient>(client);
        }
        engine::ui::installUi(t.engine());
        t->registerScene("boot", party::buildBootScene);
        t->registerScene("party", party::buildPartyScene);
        t->loadScene("boot");
    }

    bool shown(const char* name) {
        engine::GameObject* o = t->find(name);
        return o && o->activeInHierarchy();
    }

    // Seconds of game time from now until `done`, at most `limit`.
    template <class Done>
    double secondsUntil(Done done, double limit = 15) {
        const double begin = t->time().time;
        while (!done() && t->time().time - begin < limit) {
            t.step();
        }
        return t->time().time - begin;
    }
    double secondsUntilShown(const char* name) {
        return secondsUntil([&] { return shown(name); });
    }
    // The menu is there when the start-up's screens (there by now) have gone.
    double secondsUntilTheMenu() {
        return secondsUntil([&] { return !shown("IntroLayer"); });
    }

    testkit::LoopbackServer server;
    std::shared_ptr<platform::HttpRemoteConfigClient> client;
    testkit::TestEngine t;
};

// The logo's five seconds hold however the network answers: the boot work runs under them.
TEST_F(BootStartUpTest, TheLanguagePanelOfTheFirstStartComesAfterFiveSeconds) {
    for (Network network : {Network::Offline, Network::OnlineHangingServer}) {
        SCOPED_TRACE(static_cast<int>(network));
        t.restart();
        t->prefs().removeAll();
        start(network);
        const double at = secondsUntilShown("FirstLanguagePanel");
        EXPECT_NEAR(at, 5.0, 0.05);
        EXPECT_FALSE(shown("LogoScreen"));
    }
}

TEST_F(BootStartUpTest, ALaterStartShowsTheMenuAfterTheLogoAndTheLoadingScreen) {
    for (Network network :
         {Network::Offline, Network::OnlineHangingServer, Network::OnlineNoServer}) {
        SCOPED_TRACE(static_cast<int>(network));
        t.restart();
        t->prefs().setInt("POLITIC NEW", 1);
        t->prefs().setInt("IDIOMA", 1);
        start(network);
        EXPECT_NEAR(secondsUntilShown("LoadingScreen"), 5.0, 0.05);
        EXPECT_FALSE(shown("LogoScreen"));
        EXPECT_NEAR(secondsUntilTheMenu(), 2.0, 0.05);
        EXPECT_TRUE(shown("PlayButton"));
        EXPECT_TRUE(t.logHas("boot: loading party"));
    }
}

// One logo from the first frame to the end of its time: the boot scene's goes on in the party
// scene, which builds none of its own.
TEST_F(BootStartUpTest, OneLogoIsOnScreenFromTheFirstFrameUntilItsTimeIsUp) {
    start(Network::OnlineHangingServer);
    t.step();
    engine::GameObject* logo = t->find("LogoScreen");
    ASSERT_NE(logo, nullptr);
    engine::Ref<engine::GameObject> first(*logo);
    for (double at = 0; at < 4.75; at += 0.1) {
        t.advance(0.1);
        ASSERT_TRUE(first) << at;
        ASSERT_TRUE(first->activeInHierarchy()) << at;
        EXPECT_EQ(t->findObjectsOfType<party::LogoShownAt>().size(), 1u) << at;
    }
    EXPECT_TRUE(t.logHas("boot: loading party"));
}

// The service delivers a General list without a single question ("hello world"): the shipped
// list stands, with one warning, and opening the category neither finishes nor completes it.
TEST_F(BootStartUpTest, ARemoteListWithoutQuestionsLeavesTheShippedOneInPlace) {
    auto fake = std::make_shared<platform::FakeRemoteConfigClient>();
    fake->serviceValues = {{"p_General", "hello world"}};
    t->services().set<platform::RemoteConfigClient>(fake);
    t->prefs().setInt("POLITIC NEW", 1);
    t->prefs().setInt("IDIOMA", 1);
    start(Network::OnlineNoServer);
    secondsUntil([&] {
        fake->poll();
        return shown("PlayButton") && !shown("IntroLayer");
    });
    ASSERT_TRUE(t.logHas("boot: loading party"));
    EXPECT_EQ(t.logCount("none of its 1 records is a question; the shipped questions are used"),
              1u);
    t->find("PlayButton")->getComponent<engine::ui::Button>()->click();
    t.advance(1);
    engine::GameObject* counter = t->find("Counter");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->getComponent<engine::ui::Text>()->text, "0/101");
    t->find("CategoryGrid")->child(0).getComponent<engine::ui::Button>()->click();
    t.advance(3);
    EXPECT_NE(t->findWithTag("PANEL_PREGUNTA"), nullptr);
    EXPECT_EQ(t->prefs().getInt("CAT_GENERAL_COMPLETADO", 0), 0);
    EXPECT_FALSE(shown("Finish"));
}

// A fresh install on a German device: the first frame is German.
TEST_F(BootStartUpTest, TheFirstFrameIsInTheDevicesLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"de-DE", "Hast du schon mal…?"}, {"zh-CN", "你有没有……？"}, {"en", "Have you ever…?"}};
    for (const auto& [device, title] : cases) {
        SCOPED_TRACE(device);
        t.restart();
        t->prefs().removeAll();
        start(Network::Offline, device);
        t.step();
        engine::GameObject* text = t->find("LogoTitle");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getComponent<engine::ui::Text>()->text, title);
    }
}

} // namespace

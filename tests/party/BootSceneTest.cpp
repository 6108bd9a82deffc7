#include "party/scene/BootScene.hpp"

#include "engine/ui/UiSetup.hpp"
#include "platform/Reachability.hpp"
#include "services/AdmobZorvik.hpp"
#include "services/RemoteConfigMain.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace {

// The boot scene in front of a stand-in for the party scene, on a network that is up or down.
class BootSceneTest : public ::testing::Test {
protected:
    void boot(bool online) {
        auto network = std::make_shared<platform::Reachability>();
        network->setOverride(online ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                                    : platform::NetworkReachability::NotReachable);
        t->services().set(network);
        engine::ui::installUi(t.engine());
        t->registerScene("boot", party::buildBootScene);
        t->registerScene("party", [](engine::Engine& e) { e.createObject("PartyStandIn"); });
        t->loadScene("boot");
        t.step();
    }

    // Seconds of game time until the party scene is there, at most `limit`.
    double secondsToParty(double limit) {
        const double start = t->time().time;
        while (!t->find("PartyStandIn") && t->time().time - start < limit) {
            t.advance(0.05);
        }
        return t->time().time - start;
    }

    testkit::TestEngine t;
};

TEST_F(BootSceneTest, OfflineGoesOnRightAfterTheConnectionCheck) {
    boot(false);
    EXPECT_TRUE(t->find("LogoScreen"));
    const double seconds = secondsToParty(5);
    EXPECT_TRUE(t->find("PartyStandIn"));
    EXPECT_GE(seconds, 0.9);
    EXPECT_LE(seconds, 1.2);
    // The holder and the manager live on into the next scene.
    EXPECT_TRUE(services::AdmobZorvik::instance);
    EXPECT_TRUE(services::RemoteConfigMain::instance);
    EXPECT_TRUE(t.logHas("boot: loading party"));
}

TEST_F(BootSceneTest, OnlineWaitsForTheRemoteValuesAtMostTwoSecondsAfterTheCheck) {
    boot(true);
    services::RemoteConfigMain* holder = services::RemoteConfigMain::instance.get();
    ASSERT_NE(holder, nullptr);
    // Values that never come: the bound.
    holder->updateValues = false;
    const double seconds = secondsToParty(6);
    EXPECT_TRUE(t->find("PartyStandIn"));
    EXPECT_GE(seconds, 2.9);
    EXPECT_LE(seconds, 3.2);
}

TEST_F(BootSceneTest, OnlineGoesOnOnceTheValuesAreApplied) {
    boot(true);
    services::RemoteConfigMain* holder = services::RemoteConfigMain::instance.get();
    ASSERT_NE(holder, nullptr);
    holder->updateValues = false;
    t.advance(1.5);
    EXPECT_FALSE(t->find("PartyStandIn"));
    holder->updateValues = true;
    t.step(2);
    EXPECT_TRUE(t->find("PartyStandIn"));
}

} // namespace

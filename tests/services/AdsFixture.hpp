#pragma once

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "platform/FakeAdsSdk.hpp"
#include "platform/Reachability.hpp"
#include "services/AdmobZorvik.hpp"
#include "services/AtrasVirtual.hpp"
#include "services/RemoteConfigMain.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <functional>
#include <memory>

namespace adstest {

// Stands in for the back-key controller: counts the virtual back presses.
class botonAtrasAndroid : public engine::ComponentOf<botonAtrasAndroid>,
                          public services::AtrasVirtual {
public:
    static void declareOperations(engine::OperationTable& table) {
        table.add("ActivaBotonVirtualAtras", &botonAtrasAndroid::ActivaBotonVirtualAtras);
    }
    void ActivaBotonVirtualAtras() override { ++presses; }
    int presses = 0;
};

// An engine with the fake ads SDK and a network check, and a way to make the ad manager. Every
// frame first delivers the SDK's events, as the app loop does.
class AdsFixture : public testkit::EngineTest {
protected:
    static constexpr const char* kPolicyKey = "POLITIC NEW";

    AdsFixture() {
        sdk = fakeSdk.get();
        engine().services().set<platform::AdsSdk>(fakeSdk);
        auto network = std::make_shared<platform::Reachability>();
        network->setOverride(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        reachability = network.get();
        engine().services().set(network);
    }

    void setOnline(bool online) {
        reachability->setOverride(online
                                      ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                                      : platform::NetworkReachability::NotReachable);
    }

    void acceptPolicy() { engine().prefs().setInt(kPolicyKey, 1); }

    // A remote configuration holder that only holds values (its own start-up never runs).
    services::RemoteConfigMain& holder(std::int32_t frequency, std::int32_t testSwitch) {
        engine::GameObject& object = engine().createObject("RemoteConfig");
        object.setActive(false);
        auto& remote = object.addComponent<services::RemoteConfigMain>();
        remote.interstitial_remaining = frequency;
        remote.publicidad_test = testSwitch;
        return remote;
    }

    // The manager, its fields set by `configure` before it wakes, with a back-key controller.
    services::AdmobZorvik&
    manager(const std::function<void(services::AdmobZorvik&)>& configure = {}) {
        engine::GameObject& back = engine().createObject("BackKey");
        backKey = &back.addComponent<botonAtrasAndroid>();
        engine::Engine::BuildScope scope(engine());
        engine::GameObject& object = engine().createObject(services::AdmobZorvik::kObjectName);
        object.setTag(services::AdmobZorvik::kTag);
        auto& ads = object.addComponent<services::AdmobZorvik>();
        ads.objetoControlaAtras = back;
        if (configure) {
            configure(ads);
        }
        return ads;
    }

    void frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            sdk->poll();
            t.step();
        }
    }

    void seconds(double duration) {
        const double until = engine().time().time + duration - 1e-9;
        while (engine().time().time < until) {
            frames();
        }
    }

    // Past "Empieza", with the first loads answered.
    void started() { seconds(1.1); }

    const platform::FakeAdsSdk::Interstitial& lastInterstitial() const {
        return *sdk->interstitials().back();
    }
    platform::FakeAdsSdk::Rewarded& lastRewarded() const { return *sdk->rewardedAds().back(); }
    int interstitialsShown() const {
        int shown = 0;
        for (const auto& ad : sdk->interstitials()) {
            shown += ad->history().shows;
        }
        return shown;
    }

    std::shared_ptr<platform::FakeAdsSdk> fakeSdk = std::make_shared<platform::FakeAdsSdk>();
    platform::FakeAdsSdk* sdk = nullptr;
    platform::Reachability* reachability = nullptr;
    botonAtrasAndroid* backKey = nullptr;
};

} // namespace adstest

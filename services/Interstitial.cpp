/*
 * Loads a test interstitial at start and asks once whether it is ready; an ad that arrives later
 * is not shown from here.
 */
#include "services/Interstitial.hpp"

#include "engine/Engine.hpp"
#include "services/AdUnits.hpp"

namespace services {

void Interstitial::start() {
    auto* sdk = engine().services().get<platform::AdsSdk>();
    if (!sdk) {
        return;
    }
    interstitial_ = sdk->createInterstitial(adUnit(engine(), "interstitial", AdUnitKind::Test));
    interstitial_->load(platform::AdRequest{});
    if (interstitial_->isLoaded()) {
        interstitial_->show();
    }
}

} // namespace services

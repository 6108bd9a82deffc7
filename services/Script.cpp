/*
 * Asks the engine for the ads service when the object starts and, if there is one, creates, loads
 * and shows a banner kept in `banner_`.
 */
#include "services/Script.hpp"

#include "engine/Engine.hpp"
#include "services/AdUnits.hpp"

namespace services {

void Script::start() {
    auto* sdk = engine().services().get<platform::AdsSdk>();
    if (!sdk) {
        return;
    }
    banner_ = sdk->createBanner(adUnit(engine(), "banner", AdUnitKind::Test),
                                platform::AdSize::AdaptiveFullWidth, platform::AdPosition::Top);
    banner_->load(platform::AdRequest{});
    banner_->show();
}

} // namespace services

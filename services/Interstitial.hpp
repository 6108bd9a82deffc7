#pragma once

#include "engine/Component.hpp"
#include "platform/AdsSdk.hpp"

#include <memory>

namespace services {

// A check of the network: a test interstitial, shown at once if it is already loaded.
class Interstitial : public engine::ComponentOf<Interstitial> {
public:
    void start() override;

private:
    std::shared_ptr<platform::InterstitialAd> interstitial_;
};

} // namespace services

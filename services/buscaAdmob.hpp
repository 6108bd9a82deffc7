#pragma once

#include "engine/Component.hpp"

namespace services {

// A button's way to ask the ad manager for an interstitial.
class buscaAdmob : public engine::ComponentOf<buscaAdmob> {
public:
    // Found by name ("admob zorvik") at each press.
    engine::Ref<engine::GameObject> admobZorvik;

    static void declareOperations(engine::OperationTable& table);

    void ShowInterstitialBoton();
};

} // namespace services

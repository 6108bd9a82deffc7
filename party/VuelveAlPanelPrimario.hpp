#pragma once

#include "engine/Component.hpp"

namespace party {

// On a popup opened over another one (a filter's unlock panel over the games catalogue): when it
// goes, the back key belongs to the popup below again, which its own level registration alone
// would leave to the exit confirmation.
class VuelveAlPanelPrimario : public engine::ComponentOf<VuelveAlPanelPrimario> {
public:
    engine::Ref<engine::GameObject> objAtrasAndroid;

    void onDisable() override;
};

} // namespace party

#pragma once

#include "engine/Component.hpp"

namespace services {

// The app's advertising manager; other components read whether the device was online when it
// checked.
class AdmobZorvik : public engine::ComponentOf<AdmobZorvik> {
public:
    inline static engine::Ref<AdmobZorvik> instance;

    void awake() override;

    bool conectadoAInternet = false;
    // Advertising is allowed (privacy policy accepted).
    bool publicidadActivada = false;

    // No ads yet: both do nothing.
    void ShowInterstitialVirtual();
    void Display_Banner();
};

} // namespace services

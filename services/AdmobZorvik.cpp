#include "services/AdmobZorvik.hpp"

#include "engine/Singleton.hpp"

namespace services {

void AdmobZorvik::awake() {
    engine::claimSingleton(*this, instance);
}

void AdmobZorvik::ShowInterstitialVirtual() {}

void AdmobZorvik::Display_Banner() {}

} // namespace services

/*
 * Looks the ad manager up afresh at each press and forwards the request; without the object or its
 * manager component the press does nothing.
 */
#include "services/buscaAdmob.hpp"

#include "engine/Engine.hpp"
#include "services/AdmobZorvik.hpp"

namespace services {

void buscaAdmob::declareOperations(engine::OperationTable& table) {
    table.add("ShowInterstitialBoton", &buscaAdmob::ShowInterstitialBoton);
}

void buscaAdmob::ShowInterstitialBoton() {
    admobZorvik = engine().find(AdmobZorvik::kObjectName);
    if (auto* manager = admobZorvik ? admobZorvik->getComponent<AdmobZorvik>() : nullptr) {
        manager->ShowInterstitialVirtual();
    }
}

} // namespace services

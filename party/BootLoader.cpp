#include "party/BootLoader.hpp"

#include "engine/Engine.hpp"
#include "services/AdmobZorvik.hpp"
#include "services/RemoteConfigMain.hpp"

namespace party {

namespace {

constexpr const char* kConnectionCheck = "Empieza";
// A manager whose check never shows up must not hold the start for good.
constexpr double kGiveUpSeconds = 4;

} // namespace

void BootLoader::update() {
    if (left_) {
        return;
    }
    const double now = engine().time().time;
    if (startedAt_ < 0) {
        startedAt_ = now;
    }
    if (!connectionChecked()) {
        if (now - startedAt_ >= kGiveUpSeconds + esperaMaxima) {
            engine().log().warning("boot: the ad manager never checked the connection");
            leave();
        }
        return;
    }
    if (checkedAt_ < 0) {
        checkedAt_ = now;
    }
    services::AdmobZorvik* ads = services::AdmobZorvik::instance.get();
    const bool online = ads && ads->conectadoAInternet;
    if (!online || valuesReady() || now - checkedAt_ >= esperaMaxima) {
        leave();
    }
}

bool BootLoader::connectionChecked() {
    services::AdmobZorvik* ads = services::AdmobZorvik::instance.get();
    if (!ads) {
        return true;
    }
    if (ads->isInvoking(kConnectionCheck)) {
        checkSeen_ = true;
        return false;
    }
    return checkSeen_;
}

bool BootLoader::valuesReady() const {
    const services::RemoteConfigMain* holder = services::RemoteConfigMain::instance.get();
    return !holder || holder->updateValues;
}

void BootLoader::leave() {
    left_ = true;
    engine().log().info("boot: loading " + escenaSiguiente);
    engine().loadScene(escenaSiguiente);
}

} // namespace party

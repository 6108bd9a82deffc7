/*
 * Decides in each frame whether the boot scene may end, from the ad manager's connection check,
 * the remote values and two clocks. One clock starts at the first update and sets the hard limit,
 * the other when the check is found done.
 */
#include "party/BootLoader.hpp"

#include "engine/Engine.hpp"
#include "services/AdmobZorvik.hpp"
#include "services/RemoteConfigMain.hpp"

namespace party {

namespace {

constexpr const char* kConnectionCheck = "Empieza";
// Whatever the network does, the party scene is built while the logo's five seconds last.
constexpr double kLongestBootSeconds = 4;

} // namespace

void BootLoader::update() {
    if (left_) {
        return;
    }
    const double now = engine().time().time;
    if (startedAt_ < 0) {
        startedAt_ = now;
    }
    const bool checked = connectionChecked();
    if (now - startedAt_ >= kLongestBootSeconds) {
        if (!checked) {
            engine().log().warning("boot: the ad manager never checked the connection");
        }
        leave();
        return;
    }
    if (!checked) {
        return;
    }
    if (checkedAt_ < 0) {
        checkedAt_ = now;
    }
    services::AdmobZorvik* ads = services::AdmobZorvik::instance.get();
    const bool online = ads && ads->conectadoAInternet;
    // With esperaMaxima at 2, a check done at 1.5 seconds waits for values until 3.5; one done at
    // 3 is cut off at 4.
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
    // Not pending can also mean not yet scheduled, so it counts as done only after it was once
    // seen pending.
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

#pragma once

#include "engine/Component.hpp"

#include <string>

namespace party {

// Holds the boot scene until the ad manager has checked the connection and, when the device is
// online, the remote holder has applied its values or `esperaMaxima` seconds have passed since
// the check; then loads `escenaSiguiente`. Offline it goes on right after the check. It never
// holds on for more than four seconds, so the next scene is there before the logo's time is up.
class BootLoader : public engine::ComponentOf<BootLoader> {
public:
    std::string escenaSiguiente = "party";
    float esperaMaxima = 2;

    void update() override;

private:
    // The manager's connection check has run (it was pending once and is no longer).
    bool connectionChecked();
    bool valuesReady() const;
    void leave();

    bool checkSeen_ = false;
    double startedAt_ = -1;
    double checkedAt_ = -1;
    bool left_ = false;
};

} // namespace party

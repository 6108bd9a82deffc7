#pragma once

#include "engine/Component.hpp"

#include <functional>

namespace shell {

// Ends the app's process outright: when it first runs, and again when the app quits.
class TERMINATODO : public engine::ComponentOf<TERMINATODO> {
public:
    // Ends the process at once, without the orderly shutdown. Tests put a harmless one here.
    std::function<void()> killProcess = endProcessNow;

    void start() override;
    void onApplicationQuit() override;

    static void endProcessNow();
};

} // namespace shell

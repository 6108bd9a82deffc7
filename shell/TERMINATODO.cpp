#include "shell/TERMINATODO.hpp"

#include "engine/Engine.hpp"

#include <cstdio>
#include <cstdlib>

namespace shell {

void TERMINATODO::endProcessNow() {
    // Stored preferences are on disk once written; only buffered output could be lost.
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

void TERMINATODO::start() {
    if (killProcess) {
        killProcess();
    }
    engine().quit();
}

void TERMINATODO::onApplicationQuit() {
    if (killProcess) {
        killProcess();
    }
}

} // namespace shell

/*
 * Turns SIGTERM and SIGINT into a number the program can poll: the constructor installs a handler
 * that only stores the signal, caught() reads it, and the destructor puts the earlier handlers
 * back.
 */
#include "app/StopSignals.hpp"

#include <SDL_hints.h>
#include <csignal>

namespace app {

namespace {

volatile std::sig_atomic_t stopSignal = 0;

extern "C" void onStopSignal(int signal) {
    stopSignal = signal;
}

struct sigaction previous[2];
constexpr int kSignals[2] = {SIGTERM, SIGINT};

} // namespace

StopSignals::StopSignals() {
    // Cleared before the handlers go in, so that no early signal is lost.
    stopSignal = 0;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < 2; ++i) {
        sigaction(kSignals[i], &action, &previous[i]);
    }
}

StopSignals::~StopSignals() {
    for (int i = 0; i < 2; ++i) {
        sigaction(kSignals[i], &previous[i], nullptr);
    }
}

int StopSignals::caught() {
    return stopSignal;
}

const char* StopSignals::name(int signal) {
    return signal == SIGTERM ? "SIGTERM" : signal == SIGINT ? "SIGINT" : "a signal";
}

} // namespace app

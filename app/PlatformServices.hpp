#pragma once

#include <vector>

namespace engine {
class Engine;
}
namespace platform {
class HouseAdsSdk;
}

namespace app {

struct Options;

// The services beyond the engine that the games use (speech, remote configuration, ads,
// analytics, reachability), made for this run and put into the engine; some of them hand work
// back to the main thread once per frame.
class PlatformServices {
public:
    PlatformServices(engine::Engine& engine, const Options& options);

    // Main thread, once per frame, before the frame: never waits.
    void poll();

private:
    engine::Engine& engine_;
    platform::HouseAdsSdk* ads_ = nullptr;
};

} // namespace app

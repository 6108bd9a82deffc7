/*
 * Gives a test an engine on private temporary folders and moves its clock in fixed steps. The
 * first engine and a restarted one are both built by make() from the same seed, assets and
 * folders, so what one left on disk is there for the next.
 */
#include "tests/testkit/TestEngine.hpp"

#include <atomic>
#include <chrono>
#include <unistd.h>

namespace testkit {

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    path_ = std::filesystem::temp_directory_path() /
            ("partygame-test-" + std::to_string(::getpid()) + "-" + std::to_string(stamp) + "-" +
             std::to_string(counter++));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

TestEngine::TestEngine(std::uint64_t seed, std::filesystem::path assets)
    : seed_(seed), assets_(std::move(assets)) {
    make();
}

void TestEngine::make() {
    engine::EngineConfig config;
    config.seed = seed_;
    config.paths.dataDir = folder_.path() / "data";
    config.paths.cacheDir = folder_.path() / "cache";
    config.assetsDir = assets_;
    config.echoLog = false;
    config.captureLog = true;
    engine_ = std::make_unique<engine::Engine>(config);
}

void TestEngine::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine_->frame(kStep);
    }
}

void TestEngine::advance(double seconds) {
    // The small slack absorbs rounding in the summed steps: advance(0.5) should take 30 frames,
    // not a 31st because the sum fell a hair short.
    const double until = engine_->time().time + seconds - 1e-9;
    while (engine_->time().time < until) {
        engine_->frame(kStep);
    }
}

void TestEngine::restart() {
    // The old engine must be gone first; assigning the new one directly would build it while the
    // old one still held the folders.
    engine_.reset();
    make();
}

} // namespace testkit

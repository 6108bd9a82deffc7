#pragma once

#include "engine/Engine.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string_view>

namespace testkit {

// A private folder that is removed again.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// An engine for one test: its own data and cache folders, a fixed seed, the log kept, and a
// simulated clock stepped by hand.
class TestEngine {
public:
    static constexpr double kStep = 1.0 / 60.0;

    // `assets`: the folder resources come from; empty: the shipped assets.
    explicit TestEngine(std::uint64_t seed = 1, std::filesystem::path assets = {});

    engine::Engine& engine() { return *engine_; }
    engine::Engine* operator->() { return engine_.get(); }
    const std::filesystem::path& folder() const { return folder_.path(); }

    // One frame (or `frames` of them) of 1/60 s.
    void step(int frames = 1);
    // Frames of 1/60 s until at least `seconds` of game time have passed.
    void advance(double seconds);

    bool logHas(std::string_view fragment) const { return engine_->log().contains(fragment); }
    std::size_t logCount(std::string_view fragment) const { return engine_->log().count(fragment); }

    // Tears the engine down and makes a new one on the same folders, as a restart would.
    void restart();

private:
    void make();
    TempFolder folder_;
    std::uint64_t seed_;
    std::filesystem::path assets_;
    std::unique_ptr<engine::Engine> engine_;
};

// Base for tests that need an engine.
class EngineTest : public ::testing::Test {
protected:
    TestEngine t;
    engine::Engine& engine() { return t.engine(); }
};

} // namespace testkit

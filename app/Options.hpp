/*
 * Carries the parsed command line to the code that builds the services and the window, with
 * parseOptions returning the options together with an error text.
 */
#pragma once

#include "engine/Log.hpp"
#include "engine/render/RendererChoice.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the command line asks for.
struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool offline = false;
    // Unset is distinct from a given 0.
    std::optional<std::uint64_t> seed;
    std::optional<double> seconds;
    std::filesystem::path dataDir;
    std::filesystem::path cacheDir;
    std::filesystem::path assetsDir;
    std::filesystem::path logFile;
    engine::LogLevel logLevel = engine::LogLevel::Info;
    // Empty selects settings.json in the resource root.
    std::filesystem::path settingsFile;
    std::filesystem::path scriptFile;
    std::string scene;
    std::string deviceLanguage;
    // When not empty, it replaces the URL read from the settings file.
    std::string remoteConfigUrl;
    int windowWidth = 540;
    int windowHeight = 960;
    engine::render::RendererKind renderer = engine::render::RendererKind::Automatic;
};

struct ParseResult {
    Options options;
    std::string error; // empty when the command line is fine
};

ParseResult parseOptions(const std::vector<std::string>& arguments);
std::string usage();

} // namespace app

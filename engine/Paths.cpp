#include "engine/Paths.hpp"

#include <cstdlib>

namespace engine {

namespace {

// Empty when neither the variable nor HOME names a folder. Relative values are ignored, as the XDG
// rules say; there is no fallback to a shared temporary folder, which anyone could prepare.
std::filesystem::path xdgFolder(const char* variable, const char* fallbackBelowHome) {
    if (const char* value = std::getenv(variable); value && *value == '/') {
        return std::filesystem::path(value) / "partygame";
    }
    if (const char* home = std::getenv("HOME"); home && *home == '/') {
        return std::filesystem::path(home) / fallbackBelowHome / "partygame";
    }
    return {};
}

} // namespace

Paths Paths::resolve(const PathOverrides& overrides) {
    return Paths(
        overrides.dataDir.empty() ? xdgFolder("XDG_DATA_HOME", ".local/share") : overrides.dataDir,
        overrides.cacheDir.empty() ? xdgFolder("XDG_CACHE_HOME", ".cache") : overrides.cacheDir);
}

std::string Paths::missing() const {
    if (persistentData_.empty()) {
        return "no folder for the game's data: HOME and XDG_DATA_HOME are not set (or not "
               "absolute); set one of them or start with --data-dir";
    }
    if (temporaryCache_.empty()) {
        return "no folder for the game's cache: HOME and XDG_CACHE_HOME are not set (or not "
               "absolute); set one of them or start with --cache-dir";
    }
    return {};
}

bool Paths::ensureExist() const {
    std::error_code ec;
    std::filesystem::create_directories(persistentData_, ec);
    bool ok = !ec;
    std::filesystem::create_directories(temporaryCache_, ec);
    return ok && !ec;
}

} // namespace engine

#include "engine/Paths.hpp"

#include <cstdlib>

namespace engine {

namespace {

std::filesystem::path xdgFolder(const char* variable, const char* fallbackBelowHome) {
    if (const char* value = std::getenv(variable); value && *value) {
        return std::filesystem::path(value) / "partygame";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / fallbackBelowHome / "partygame";
    }
    return std::filesystem::temp_directory_path() / "partygame";
}

} // namespace

Paths Paths::resolve(const PathOverrides& overrides) {
    return Paths(
        overrides.dataDir.empty() ? xdgFolder("XDG_DATA_HOME", ".local/share") : overrides.dataDir,
        overrides.cacheDir.empty() ? xdgFolder("XDG_CACHE_HOME", ".cache") : overrides.cacheDir);
}

bool Paths::ensureExist() const {
    std::error_code ec;
    std::filesystem::create_directories(persistentData_, ec);
    bool ok = !ec;
    std::filesystem::create_directories(temporaryCache_, ec);
    return ok && !ec;
}

} // namespace engine

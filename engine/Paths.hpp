#pragma once

#include <filesystem>
#include <string>

namespace engine {

struct PathOverrides {
    std::filesystem::path dataDir;
    std::filesystem::path cacheDir;
};

// The app's persistent-data folder (kept across runs) and temporary-cache folder (may be wiped).
// XDG folders by default, each overridable.
class Paths {
public:
    Paths() = default;
    Paths(std::filesystem::path persistentData, std::filesystem::path temporaryCache)
        : persistentData_(std::move(persistentData)), temporaryCache_(std::move(temporaryCache)) {}

    static Paths resolve(const PathOverrides& overrides);

    const std::filesystem::path& persistentData() const { return persistentData_; }
    const std::filesystem::path& temporaryCache() const { return temporaryCache_; }

    // Empty when both folders are known; otherwise what is missing and how to give it.
    std::string missing() const;

    // Creates both folders; false when one cannot be made.
    bool ensureExist() const;

private:
    std::filesystem::path persistentData_;
    std::filesystem::path temporaryCache_;
};

} // namespace engine

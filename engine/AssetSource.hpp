#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Log;

// Where the shipped files are read from. The engine core links no SDL: the program gives its
// engine the loader of engine/assets, which also reads an APK's assets; without one the core
// reads plain files (tests of the core, tools).
class AssetSource {
public:
    virtual ~AssetSource() = default;

    // Whether `file` is there as a file (not a folder).
    virtual bool exists(const std::filesystem::path& file) const = 0;
    // The whole of `file`, at most `limit` bytes. Missing, unreadable or larger: nothing, with
    // a warning naming the file and the reason.
    virtual std::optional<std::string> read(const std::filesystem::path& file,
                                            std::size_t limit) const = 0;
    // The files below `folder` (all depths), relative to it with '/' between parts, sorted.
    virtual std::vector<std::string> list(const std::filesystem::path& folder) const = 0;
};

// The files below a folder of the file system, as `AssetSource::list` gives them; empty when
// it cannot be listed.
std::vector<std::string> listFolderFiles(const std::filesystem::path& folder);

// The warning for an asset that cannot be read: "assets: cannot read FILE: WHY".
void reportUnreadableAsset(Log& log, const std::filesystem::path& file, const std::string& why);

} // namespace engine

/*
 * Lists a folder's files in a stable order and words the warning for an asset that cannot be read.
 */
#include "engine/AssetSource.hpp"

#include "engine/Log.hpp"

#include <algorithm>

namespace engine {

std::vector<std::string> listFolderFiles(const std::filesystem::path& folder) {
    std::vector<std::string> files;
    std::error_code ec;
    // The error-code overloads report trouble without throwing: a folder that cannot be opened
    // gives an empty list, and a failed step ends the walk with the files found so far.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec)) {
            files.push_back(std::filesystem::relative(it->path(), folder, ec).generic_string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

void reportUnreadableAsset(Log& log, const std::filesystem::path& file, const std::string& why) {
    log.warning("assets: cannot read " + file.string() + ": " + why);
}

} // namespace engine

#pragma once

#include "platform/RemoteConfigClient.hpp"
#include "platform/RemoteConfigValues.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// One document as fetched: its values, the ETag the server gave it and when it arrived.
struct FetchedDocument {
    SharedRemoteValues values;
    std::string etag;
    WallClock::time_point fetchTime{};
};
using DocumentPtr = std::shared_ptr<const FetchedDocument>;

// The remote configuration's files in the cache folder: the last fetched document, the active one
// and the last-fetch information. Files are replaced whole (written beside, then renamed), and a
// file that does not read back is ignored. Used from the client's worker thread only.
class RemoteConfigCache {
public:
    struct Contents {
        DocumentPtr fetched;
        DocumentPtr active;
        std::optional<ConfigInfo> lastFetch;
        // One line per file that was there but unreadable.
        std::vector<std::string> problems;
    };

    explicit RemoteConfigCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& folder() const { return folder_; }
    Contents load() const;
    // Each returns an empty text on success, else what went wrong.
    std::string makeFolder() const;
    std::string saveFetched(const FetchedDocument& document) const;
    std::string saveActive(const FetchedDocument& document) const;
    std::string saveLastFetch(const ConfigInfo& info) const;

private:
    std::filesystem::path folder_;
};

} // namespace platform

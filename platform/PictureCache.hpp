#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Downloaded pictures in a cache folder, one file per address with the validators the server gave
// it (ETag, Last-Modified), so that a later download can ask only whether it changed. Files are
// replaced whole. Used from one worker thread.
class PictureCache {
public:
    struct Entry {
        std::filesystem::path file;
        std::string etag;
        std::string lastModified;
    };

    explicit PictureCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& folder() const { return folder_; }

    // The stored copy of that address, if there is a whole one.
    std::optional<Entry> find(const std::string& url) const;
    // Stores the bytes for the address; the entry, or the reason it could not be written.
    std::optional<Entry> store(const std::string& url, std::string_view bytes,
                               const std::string& etag, const std::string& lastModified,
                               std::string& problem) const;

    // The file name stem for an address: stable across runs and builds.
    static std::string keyOf(std::string_view url);

private:
    std::filesystem::path folder_;
};

} // namespace platform

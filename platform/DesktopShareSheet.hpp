#pragma once

#include "platform/ShareSheet.hpp"

namespace engine {
class Log;
}

namespace platform {

// The desktop's stand-in for a share sheet: the picture and its text land in a share folder, and
// the text goes to the clipboard when there is a window system to hold it. Only the latest shares
// are kept.
class DesktopShareSheet final : public ShareSheet {
public:
    DesktopShareSheet(std::filesystem::path shareFolder, engine::Log& log);

    // The text file holds the message alone, as it would be pasted; the subject goes to the log.
    ShareOutcome share(const ShareRequest& request) override;
    // No app can be addressed on the desktop, so targeted shares take the generic path.
    bool isAppInstalled(const std::string&, const std::string&) override { return false; }

    const std::filesystem::path& folder() const { return folder_; }

    // The share folder keeps this many of the latest shares; older ones go.
    static constexpr std::size_t kKeptShares = 20;

private:
    void removeOldShares();

    std::filesystem::path folder_;
    engine::Log& log_;
};

} // namespace platform

#pragma once

#include "platform/ShareSheet.hpp"

#include <set>
#include <vector>

namespace platform {

// The fake for tests: keeps every share, with the bytes of its picture as they were at that
// moment, and answers "installed" for the packages it is told about.
class RecordingShareSheet final : public ShareSheet {
public:
    struct Shared {
        ShareRequest request;
        std::string pictureBytes;
    };

    ShareOutcome share(const ShareRequest& request) override;
    bool isAppInstalled(const std::string& package, const std::string&) override {
        return installed.count(package) != 0;
    }

    std::set<std::string> installed;
    // What every share reports.
    ShareOutcome outcome{true, {}};
    std::vector<Shared> shares;
};

} // namespace platform

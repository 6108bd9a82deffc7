#pragma once

#include <filesystem>
#include <string>

namespace platform {

// One share: a picture file with a subject and a text, optionally addressed to one app.
struct ShareRequest {
    std::filesystem::path file;
    std::string subject;
    std::string text;
    // Empty: the player picks any app.
    std::string targetPackage;
};

// The system's share sheet. Calls return at once; what the player does with it is not observed.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual void share(const ShareRequest& request) = 0;
    virtual bool isAppInstalled(const std::string& package, const std::string& activityClass) = 0;
};

} // namespace platform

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

// What became of a share, as far as the system tells at once.
struct ShareOutcome {
    bool handedOver = false;
    // Where the picture was kept, when the system keeps it somewhere the player can look (the
    // desktop's share folder); empty when an app took it.
    std::filesystem::path savedPicture;
};

// The system's share sheet. Calls return at once; what the player does with it is not observed.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual ShareOutcome share(const ShareRequest& request) = 0;
    virtual bool isAppInstalled(const std::string& package, const std::string& activityClass) = 0;
};

} // namespace platform

#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>

namespace engine {
class AssetSource;
class Log;
} // namespace engine

namespace platform {

// What an operator may change without a new build: addresses and identifiers, read from
// assets/settings.json (or --settings FILE). Anything missing or malformed takes the default
// written here, with one log line.
struct Settings {
    // Store page of this game, used when sharing and as the fallback store address.
    std::string storeUrl =
        "https://play.google.com/store/apps/details?id=com.partygame.haveyouever";
    // The subject of a share (an e-mail's subject line), kept apart from the message.
    std::string shareSubject = "Have you ever…?";
    // Where the remote configuration document is fetched; empty: no remote configuration.
    std::string remoteConfigUrl;
    // Minimum seconds between two fetches of the remote configuration.
    double remoteConfigMinimumIntervalSeconds = 3600;
    double remoteConfigTimeoutSeconds = 5;
    // A larger document is refused whole.
    std::size_t remoteConfigMaxBytes = std::size_t{1024} * 1024;
    // Ad units by role ("banner", "interstitial", "rewarded"), production and test.
    std::map<std::string, std::string> adUnits = {{"banner", "house-banner-main"},
                                                  {"interstitial", "house-interstitial-main"},
                                                  {"rewarded", "house-rewarded-main"}};
    std::map<std::string, std::string> testAdUnits = {{"banner", "house-banner-test"},
                                                      {"interstitial", "house-interstitial-test"},
                                                      {"rewarded", "house-rewarded-test"}};
    // Where analytics events are uploaded; empty: they stay in the data folder.
    std::string analyticsEndpoint;
    // The installed app a launch button opens; the placeholder names no app.
    std::string installedAppPackage = "<App Package Name>";

    static Settings load(const std::filesystem::path& file, const engine::AssetSource& source,
                         engine::Log& log);
};

} // namespace platform

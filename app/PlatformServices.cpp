/*
 * Builds the platform services from the settings file and the command line, and registers them in
 * the engine's service locator, where other code finds them by type. The settings are loaded
 * first, because remote configuration, analytics and ads are built from them. Each frame, poll
 * gives the ads, remote configuration, speech and picture downloads their turn on the calling
 * thread.
 */
#include "app/PlatformServices.hpp"

#include "app/Options.hpp"
#include "engine/Engine.hpp"
#include "party/FamilyMode.hpp"
#include "platform/AnalyticsFile.hpp"
#include "platform/DesktopShareSheet.hpp"
#include "platform/EspeakTextToSpeech.hpp"
#include "platform/HouseAdsSdk.hpp"
#include "platform/HttpRemoteConfigClient.hpp"
#include "platform/PictureDownloader.hpp"
#include "platform/Reachability.hpp"
#include "platform/Settings.hpp"
#include "platform/UrlOpener.hpp"
#include "services/HouseAds.hpp"

namespace app {

PlatformServices::PlatformServices(engine::Engine& engine, const Options& options)
    : engine_(engine) {
    platform::Settings settings = platform::Settings::load(
        options.settingsFile.empty() ? engine_.resources().root() / "settings.json"
                                     : options.settingsFile,
        engine_.resources().source(), engine_.log());
    // The command line wins over the settings file. This has to come before the services below are
    // built, since they are handed the settings.
    if (!options.remoteConfigUrl.empty()) {
        settings.remoteConfigUrl = options.remoteConfigUrl;
    }
    // The locator gets its own copy, so a later change to the local settings would not show there.
    engine_.services().set(std::make_shared<platform::Settings>(settings));
    engine_.services().set<platform::RemoteConfigClient>(
        std::make_shared<platform::HttpRemoteConfigClient>(
            settings, engine_.paths().temporaryCache() / "remote-config", engine_.log(),
            options.offline));
    engine_.services().set<platform::TextToSpeech>(
        std::make_shared<platform::EspeakTextToSpeech>(engine_));
    engine_.services().set(std::make_shared<platform::Reachability>(options.offline));
    engine_.services().set<platform::Analytics>(std::make_shared<platform::AnalyticsFile>(
        engine_.paths().persistentData() / platform::AnalyticsFile::kFileName, engine_.log(),
        settings.analyticsEndpoint));
    engine_.services().set<platform::ShareSheet>(std::make_shared<platform::DesktopShareSheet>(
        engine_.paths().persistentData() / "share", engine_.log()));
    engine_.services().set(std::make_shared<platform::UrlOpener>(engine_.log(), options.headless));
    engine_.services().set(std::make_shared<platform::PictureDownloader>(
        engine_.paths().temporaryCache() / "pictures"));
    // Family mode is read when each ad loads, so switching it takes effect at the next ad.
    ads_ = &services::installHouseAds(engine_, settings, {}, [prefsOf = &engine_] {
        return party::FamilyMode::on(prefsOf->prefs());
    });
}

void PlatformServices::poll() {
    // The constructor set this from a reference, so it needs no null check. The services below are
    // looked up again each frame, and one that is not registered is skipped.
    ads_->poll();
    if (auto* remote = engine_.services().get<platform::RemoteConfigClient>()) {
        remote->poll();
    }
    if (auto* speech = engine_.services().get<platform::TextToSpeech>()) {
        speech->poll();
    }
    if (auto* pictures = engine_.services().get<platform::PictureDownloader>()) {
        pictures->poll();
    }
}

} // namespace app

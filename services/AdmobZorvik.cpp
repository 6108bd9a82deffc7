/*
 * Runs the banner, interstitial and rewarded video on an advertising SDK that may be absent. awake
 * settles the policy key, the flags and the unit ids and claims the single instance; Empieza, a
 * second after start, applies the remote values, initializes the SDK and requests both full-screen
 * ads. Showing an interstitial, or the end of a video, requests a replacement. A reward adjusts
 * the interstitial count and raises videoCerrado, which update turns into the unlock. Ad handlers
 * reach the manager through a Ref and do nothing once it is gone.
 */
#include "services/AdmobZorvik.hpp"

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/Singleton.hpp"
#include "platform/Reachability.hpp"
#include "services/ActivaDesbloqueo.hpp"
#include "services/AdUnits.hpp"
#include "services/AtrasVirtual.hpp"
#include "services/ClaveCompartida.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

namespace services {

namespace {

constexpr const char* kDefaultPolicyKey = "POLITIC NEW";
constexpr const char* kStartUpController = "ControladorIntro";
constexpr const char* kRemoteConfigTag = "REMOTE_CONFIG";
constexpr double kStartDelaySeconds = 1;
constexpr std::int32_t kBannerAd = 1;
constexpr std::int32_t kInterstitialAd = 2;
constexpr int kPolicyAccepted = 1;
constexpr int kPolicyPending = 0;
constexpr std::int32_t kRemoteTestUnits = 1;
constexpr std::int32_t kRemoteProductionUnits = 0;

// The handler runs only while the manager lives.
template <class... Args>
auto bound(AdmobZorvik& self, void (*act)(AdmobZorvik&, Args...)) {
    // `act` is a plain function pointer, so callers put a unary plus before their lambda; without
    // that conversion Args could not be deduced.
    return [ref = engine::Ref<AdmobZorvik>(self), act](Args... args) {
        if (AdmobZorvik* manager = ref.get()) {
            act(*manager, args...);
        }
    };
}

void logLine(AdmobZorvik& manager, const char* line) {
    manager.engine().log().info(line);
}

} // namespace

void AdmobZorvik::declareOperations(engine::OperationTable& table) {
    table.add("ShowInterstitial", &AdmobZorvik::ShowInterstitial);
    table.add("ShowInterstitialDirect", &AdmobZorvik::ShowInterstitialDirect);
    table.add("ShowInterstitialVirtual", &AdmobZorvik::ShowInterstitialVirtual);
    table.add("Display_Banner", &AdmobZorvik::Display_Banner);
    table.add("RequestBannerVirtual", &AdmobZorvik::RequestBannerVirtual);
    table.add("RemoveBanner", &AdmobZorvik::RemoveBanner);
    table.add("DestroyBannerVirtual", &AdmobZorvik::DestroyBannerVirtual);
    table.add("ActivaPublicidad", &AdmobZorvik::ActivaPublicidad);
    table.add("ShowRewardedVideo", &AdmobZorvik::ShowRewardedVideo);
    table.add("RequestRewardVideoVirtual", &AdmobZorvik::RequestRewardVideoVirtual);
    table.add("ShowRewardVideoVirtual", &AdmobZorvik::ShowRewardVideoVirtual);
    table.add("RecompensaDeVideo", &AdmobZorvik::RecompensaDeVideo);
    table.add("CompruebaConexion", &AdmobZorvik::CompruebaConexion);
    table.add("Empieza", &AdmobZorvik::Empieza);
}

// ---------------------------------------------------------------- lifecycle

void AdmobZorvik::awake() {
    // The key comes first because applyPolicy reads the preference stored under it.
    takePolicyKey();
    applyPolicy();
    takeUnitIds();
    engine::claimSingleton(*this, instance);
}

void AdmobZorvik::start() {
    // awake has already claimed the instance, so a copy can be told apart here; it returns before
    // scheduling Empieza and requests no ads.
    if (instance.get() != this) {
        return; // a later copy, on its way out
    }
    if (pantallaSinConexion) {
        pantallaSinConexion->setActive(false);
    }
    // A remote configuration assigned beforehand is kept; the tag search is the fallback.
    if (!remoteConfig) {
        if (engine::GameObject* holder = engine().findWithTag(kRemoteConfigTag)) {
            remoteConfig = holder->getComponent<RemoteConfigMain>();
        }
    }
    invoke("Empieza", kStartDelaySeconds);
}

void AdmobZorvik::update() {
    if (!videoCerrado) {
        return;
    }
    if (engine::GameObject* unlock = objetoActivaRecompensa.get()) {
        if (auto* desbloqueo = unlock->getComponent<ActivaDesbloqueo>()) {
            desbloqueo->ActivaRegaloRecompensa();
        }
    }
    // The flag is cleared even when no unlock object was found, so one reward is handed on at most
    // once.
    videoCerrado = false;
}

void AdmobZorvik::takePolicyKey() {
    // A key set beforehand wins, then the first non-empty one from the start-up controller's
    // components, then the default.
    if (!keyInicio.empty()) {
        return;
    }
    if (engine::GameObject* intro = engine().find(kStartUpController)) {
        for (std::size_t i = 0; i < intro->componentCount() && keyInicio.empty(); ++i) {
            if (auto* shared = dynamic_cast<ClaveCompartida*>(&intro->component(i))) {
                keyInicio = shared->claveCompartida();
            }
        }
    }
    if (keyInicio.empty()) {
        keyInicio = kDefaultPolicyKey;
    }
}

void AdmobZorvik::applyPolicy() {
    // A preference that was never stored counts as pending. A value that is neither accepted nor
    // pending leaves the flags as they are.
    const int accepted = engine().prefs().getInt(keyInicio, kPolicyPending);
    if (accepted == kPolicyAccepted) {
        publicidadActivada = puedeMostrarInterstitial = activarContador = true;
    } else if (accepted == kPolicyPending) {
        publicidadActivada = puedeMostrarInterstitial = false;
    }
}

void AdmobZorvik::takeUnitIds() {
    // One missing production id replaces all three, so the set comes from a single source. The
    // test ids below are filled in one by one instead.
    if (banner_id.empty() || interstitial_Ad_ID.empty() || rewardedAd_ID.empty()) {
        banner_id = adUnit(engine(), "banner", AdUnitKind::Production);
        interstitial_Ad_ID = adUnit(engine(), "interstitial", AdUnitKind::Production);
        rewardedAd_ID = adUnit(engine(), "rewarded", AdUnitKind::Production);
    }
    for (auto [field, role] :
         {std::pair{&banner_id_Test, "banner"}, std::pair{&interstitial_Ad_Test, "interstitial"},
          std::pair{&rewardedAd_Test, "rewarded"}}) {
        if (field->empty()) {
            *field = adUnit(engine(), role, AdUnitKind::Test);
        }
    }
}

// ---------------------------------------------------------------- start-up

void AdmobZorvik::Empieza() {
    // The connection is checked first because the remote values are taken only when online;
    // offline, the frequency and the test flag keep their present values.
    CompruebaConexion();
    if (conectadoAInternet && remoteConfig) {
        frecuenciaAnuncios = remoteConfig->interstitial_remaining;
        // A remote value other than these two leaves `test` unchanged.
        if (remoteConfig->publicidad_test == kRemoteTestUnits) {
            test = true;
        } else if (remoteConfig->publicidad_test == kRemoteProductionUnits) {
            test = false;
        }
    }
    // The ids must be swapped before the requests below, since each ad takes its id when it is
    // created.
    if (test) {
        banner_id = banner_id_Test;
        interstitial_Ad_ID = interstitial_Ad_Test;
        rewardedAd_ID = rewardedAd_Test;
    }
    // Applied again because the preference may have been stored since awake.
    applyPolicy();
    if (platform::AdsSdk* ads = sdk()) {
        // The completion callback is empty: the requests below follow without waiting for it.
        ads->initialize([] {});
    } else {
        engine().log().info("AdmobZorvik: no advertising SDK, no ads in this run");
    }
    RequestInterstitial();
    RequestRewardedVideo();
}

void AdmobZorvik::CompruebaConexion() {
    const bool reachable = platform::reachableNow(engine().services());
    // The flag and the log line change only when the state differs from the last check, so
    // repeated calls do not fill the log.
    if (reachable && !conectadoAInternet) {
        engine().log().info("CONECTADO A INTERNET OK");
        conectadoAInternet = true;
    } else if (!reachable && conectadoAInternet) {
        engine().log().info("NO ESTAS CONECTADO A INTERNET");
        conectadoAInternet = false;
    }
}

platform::AdsSdk* AdmobZorvik::sdk() {
    return engine().services().get<platform::AdsSdk>();
}

// ---------------------------------------------------------------- interstitials

void AdmobZorvik::VerPublicidad(std::int32_t tipoPubli) {
    if (tipoPubli == kInterstitialAd) {
        // Both flags are raised first, so ShowInterstitial takes the counted path whatever they
        // held before. A type other than the two constants does nothing.
        puedeMostrarInterstitial = activarContador = true;
        ShowInterstitial();
    } else if (tipoPubli == kBannerAd) {
        Display_Banner();
    }
}

void AdmobZorvik::ShowInterstitial() {
    if (!puedeMostrarInterstitial) {
        return;
    }
    // Readiness is read once, before the count, because a request that finds no loaded ad still
    // counts.
    const bool loaded = interstitial_Ad && interstitial_Ad->isLoaded();
    if (activarContador) {
        // The count stops at the largest int, as going past it would be signed overflow.
        if (contadorAnuncios < std::numeric_limits<std::int32_t>::max()) {
            ++contadorAnuncios;
        }
        // With a frequency of 3, the first two requests bring the count to 1 and 2, and the third
        // reaches 3 and shows the ad.
        if (contadorAnuncios >= frecuenciaAnuncios) {
            if (loaded) {
                showFullScreen(*interstitial_Ad);
                // The next ad is requested only after this one is shown, because the request moves
                // interstitial_Ad out and puts a new, unloaded ad in its place.
                RequestInterstitial();
            }
            // The count restarts even when no ad was loaded, so a missed turn waits for a full
            // round.
            contadorAnuncios = 0;
        }
    } else if (loaded) {
        // The uncounted path restarts the count only when an ad is really shown.
        contadorAnuncios = 0;
        showFullScreen(*interstitial_Ad);
        RequestInterstitial();
    }
    // Skipping the count lasts for one request; the next one counts again unless
    // ShowInterstitialDirect clears the flag anew.
    activarContador = true;
}

void AdmobZorvik::ShowInterstitialDirect() {
    activarContador = false;
    puedeMostrarInterstitial = true;
    ShowInterstitial();
}

void AdmobZorvik::ShowInterstitialVirtual() {
    // This entry needs publicidadActivada as well as the flag that ShowInterstitial tests itself.
    if (publicidadActivada) {
        ShowInterstitial();
    }
}

// The ad's own closing and failure handlers still run, after the count is mended; a failure
// after the closing (or the other way round) counts once.
void AdmobZorvik::showFullScreen(platform::FullScreenAd& ad) {
    ++fullScreenAdsOnScreen_;
    // The flag is shared because each handler below holds its own copy of `leave`; a bool captured
    // by value would let both of them lower the count.
    auto left = std::make_shared<bool>(false);
    engine::Ref<AdmobZorvik> self(*this);
    auto leave = [self, left] {
        if (!*left && self) {
            --self->fullScreenAdsOnScreen_;
        }
        *left = true;
    };
    // The handler set at request time is moved into the wrapper, so it must be in place before
    // showFullScreen is called; one assigned later would replace the wrapper and leave the count
    // raised.
    ad.onClosed = [leave, closed = std::move(ad.onClosed)] {
        leave();
        if (closed) {
            closed();
        }
    };
    ad.onFailedToShow = [leave, failed = std::move(ad.onFailedToShow)](const platform::AdError& e) {
        leave();
        if (failed) {
            failed(e);
        }
    };
    // Shown last, so a failure reported during the call already finds the wrapped handlers.
    ad.show();
}

// The replaced interstitial is let go of; one on screen stays until the player closes it.
void AdmobZorvik::RequestInterstitial() {
    platform::AdsSdk* ads = sdk();
    if (!ads) {
        return;
    }
    // The old ad is held locally until the new one is in place and loading, and is destroyed after
    // that. Without an SDK the function has already returned and the present ad stays.
    std::shared_ptr<platform::InterstitialAd> replaced = std::move(interstitial_Ad);
    interstitial_Ad = ads->createInterstitial(interstitial_Ad_ID);
    // The handler is attached before load, so an early event is not missed.
    interstitial_Ad->onLoaded = bound(
        *this, +[](AdmobZorvik& m) { logLine(m, "HandleAdLoaded event received"); });
    interstitial_Ad->load(platform::AdRequest{});
    if (replaced) {
        replaced->destroy();
    }
}

// ---------------------------------------------------------------- banner

void AdmobZorvik::Display_Banner() {
    // An existing banner is shown again without a new load; only a newly created one is loaded.
    if (bannerView) {
        bannerView->show();
        return;
    }
    RequestBanner();
    // Still null when there is no SDK.
    if (bannerView) {
        bannerView->load(platform::AdRequest{});
    }
}

void AdmobZorvik::RequestBannerVirtual() {
    if (publicidadActivada) {
        Display_Banner();
    }
}

void AdmobZorvik::RemoveBanner() {
    if (bannerView) {
        // Hiding keeps the view, so Display_Banner can bring the same one back;
        // DestroyBannerVirtual drops it, and the next display creates another.
        bannerView->hide();
    }
}

void AdmobZorvik::DestroyBannerVirtual() {
    if (bannerView) {
        bannerView->destroy();
        bannerView = nullptr;
    }
}

void AdmobZorvik::RequestBanner() {
    platform::AdsSdk* ads = sdk();
    if (!ads) {
        return;
    }
    // The earlier view is destroyed before its pointer is overwritten, and only once an SDK is
    // known to be there to create the new one.
    DestroyBannerVirtual();
    bannerView =
        ads->createBanner(banner_id, platform::AdSize::Standard, platform::AdPosition::Bottom);
    bannerView->onLoaded = bound(
        *this, +[](AdmobZorvik& m) { logLine(m, "HandleAdLoaded event received"); });
    bannerView->onFailedToLoad = bound(
        *this, +[](AdmobZorvik& m, const platform::AdError& e) {
            m.engine().log().info("HandleFailedToReceiveAd event received with message: " +
                                  e.message);
        });
    bannerView->onOpening = bound(
        *this, +[](AdmobZorvik& m) { logLine(m, "HandleAdOpened event received"); });
    bannerView->onClosed = bound(
        *this, +[](AdmobZorvik& m) { logLine(m, "HandleAdClosed event received"); });
    bannerView->onPaidImpression = bound(
        *this, +[](AdmobZorvik& m) { logLine(m, "HandleAdLeavingApplication event received"); });
}

void AdmobZorvik::ActivaPublicidad() {
    // The preference is read afresh, so an answer stored just before this call counts. Beyond what
    // applyPolicy does, acceptance also displays the banner.
    const int accepted = engine().prefs().getInt(keyInicio, kPolicyPending);
    if (accepted == kPolicyAccepted) {
        publicidadActivada = puedeMostrarInterstitial = activarContador = true;
        Display_Banner();
    } else if (accepted == kPolicyPending) {
        publicidadActivada = puedeMostrarInterstitial = false;
    }
}

// ---------------------------------------------------------------- rewarded videos

void AdmobZorvik::ShowRewardedVideo() {
    // Without a loaded video the call has no effect. No replacement is requested here, unlike for
    // interstitials: the reward, closing and failure handlers do that.
    if (rewardedAd && rewardedAd->isLoaded()) {
        showFullScreen(*rewardedAd);
    }
}

void AdmobZorvik::RequestRewardVideoVirtual() {
    ShowRewardedVideo();
}

void AdmobZorvik::ShowRewardVideoVirtual() {
    ShowRewardedVideo();
}

void AdmobZorvik::RecompensaDeVideo() {
    // The back press happens at once, while the unlock waits for the next update to see the flag.
    pressBack();
    videoCerrado = true;
}

void AdmobZorvik::pressBack() {
    engine::GameObject* back = objetoControlaAtras.get();
    if (auto* press = back ? back->getComponent<AtrasVirtual>() : nullptr) {
        press->ActivaBotonVirtualAtras();
    }
}

// The replaced video is let go of; its closing, when it is on screen, still comes.
void AdmobZorvik::RequestRewardedVideo() {
    platform::AdsSdk* ads = sdk();
    if (!ads) {
        return;
    }
    std::shared_ptr<platform::RewardedAd> replaced = std::move(rewardedAd);
    rewardedAd = ads->createRewarded(rewardedAd_ID);
    // Each video gets its own state, shared by its reward and closing handlers. When a replaced
    // video closes late, it reads whether its own reward came, not that of the newer one.
    auto video = std::make_shared<VideoState>();
    engine::Ref<AdmobZorvik> self(*this);
    rewardedAd->onUserEarnedReward = [self, video](const platform::AdReward&) {
        if (self) {
            self->HandleUserEarnedReward(*video);
        }
    };
    rewardedAd->onClosed = [self, video] {
        if (self) {
            self->HandleRewardedAdClosed(*video);
        }
    };
    rewardedAd->onFailedToShow = bound(
        *this, +[](AdmobZorvik& m, const platform::AdError&) { m.HandleRewardedAdFailedToShow(); });
    // Loading starts after all three handlers are attached.
    rewardedAd->load(platform::AdRequest{});
    if (replaced) {
        replaced->destroy();
    }
}

void AdmobZorvik::HandleUserEarnedReward(VideoState& video) {
    // The interstitial that the very next counted request would show comes two requests later.
    // In 64 bits: the frequency comes from the remote document and may be the smallest int.
    const std::int64_t count = contadorAnuncios;
    // With a frequency of 5 and a count of 4, the count drops to 2; the next requests make it 3, 4
    // and 5, so the ad comes with the third instead of the first.
    if (count == static_cast<std::int64_t>(frecuenciaAnuncios) - 1) {
        // The lower bound keeps the result within 32 bits before the cast.
        contadorAnuncios = static_cast<std::int32_t>(
            std::max<std::int64_t>(count - 2, std::numeric_limits<std::int32_t>::min()));
    }
    RecompensaDeVideo();
    // Tells this video's closing handler that the back press has been made, so it does not press
    // again.
    video.backPressed = true;
    engine().log().info("ha recompensado");
    // The replacement is requested while the rewarded video may still be on screen; its handlers
    // keep their own state alive.
    RequestRewardedVideo();
}

// A phone closes the end card after the reward: one back press per video, or the second one
// would close what the unlock opens.
void AdmobZorvik::HandleRewardedAdClosed(VideoState& video) {
    if (!video.backPressed) {
        // No reward came first: closed early.
        ++videosCerradosSinRecompensa;
        pressBack();
    }
    engine().log().info("se ha cerrado");
    // Requested whether or not a reward came, so a video closed early is replaced too.
    RequestRewardedVideo();
}

void AdmobZorvik::HandleRewardedAdFailedToShow() {
    engine().log().info("ha fallado");
    // A video that could not be shown gives no reward and no back press, only a new request.
    RequestRewardedVideo();
}

} // namespace services

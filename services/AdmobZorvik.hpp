#pragma once

#include "engine/Component.hpp"
#include "platform/AdsSdk.hpp"
#include "services/RemoteConfigMain.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace services {

// The app's advertising: a banner at the bottom on request, one interstitial in every
// `frecuenciaAnuncios` counted requests, and rewarded videos whose reward unlocks a button.
// Banners and counted interstitials wait for the privacy policy to be accepted. It reaches the
// SDK, the settings and the network check through the engine's services; without an SDK it shows
// nothing. SDK events reach it from the SDK's poll, on the main thread.
class AdmobZorvik : public engine::ComponentOf<AdmobZorvik> {
public:
    static constexpr const char* kObjectName = "admob zorvik";
    static constexpr const char* kTag = "ADMOB_ZORVIK";

    // The one live ad manager of the run, a singleton the game asks for by this name. A weak
    // reference: it reads null once its object is destroyed, so once its engine is gone, and an
    // engine made after it never sees a stale one.
    inline static engine::Ref<AdmobZorvik> instance;

    bool conectadoAInternet = false;
    bool videoCerrado = false;
    // Rewarded videos closed before they earned their reward, so that the game can say so.
    std::int32_t videosCerradosSinRecompensa = 0;
    bool publicidadActivada = false;
    engine::Ref<engine::GameObject> pantallaSinConexion;
    std::shared_ptr<platform::BannerView> bannerView;
    std::shared_ptr<platform::InterstitialAd> interstitial_Ad;
    std::shared_ptr<platform::RewardedAd> rewardedAd;
    engine::Ref<engine::GameObject> objetoControlaAtras;
    bool test = true;
    bool activarContador = false;
    // The scene's frequency, kept when the device is offline at start-up.
    std::int32_t frecuenciaAnuncios = 5;
    std::int32_t contadorAnuncios = 0;
    bool puedeMostrarInterstitial = false;
    engine::Ref<RemoteConfigMain> remoteConfig;
    // Empty: the production units of the settings.
    std::string banner_id;
    std::string interstitial_Ad_ID;
    std::string rewardedAd_ID;
    // Empty: the test units of the settings.
    std::string banner_id_Test;
    std::string interstitial_Ad_Test;
    std::string rewardedAd_Test;
    engine::Ref<engine::GameObject> objetoActivaRecompensa;
    // Empty: the start-up controller's policy key, else "POLITIC NEW".
    std::string keyInicio;

    static void declareOperations(engine::OperationTable& table);

    void awake() override;
    void start() override;
    void update() override;

    void VerPublicidad(std::int32_t tipoPubli);
    void ShowInterstitial();
    void ShowInterstitialDirect();
    void ShowInterstitialVirtual();
    void Display_Banner();
    void RequestBannerVirtual();
    void RemoveBanner();
    void DestroyBannerVirtual();
    void ActivaPublicidad();
    void ShowRewardedVideo();
    void RequestRewardVideoVirtual();
    void ShowRewardVideoVirtual();
    void RecompensaDeVideo();
    void CompruebaConexion();
    void Empieza();

    void RequestInterstitial();
    void RequestRewardedVideo();
    void RequestBanner();

    // A full-screen ad shown from here is on screen: nothing of the game is heard under it.
    bool fullScreenAdOnScreen() const { return fullScreenAdsOnScreen_ > 0; }

private:
    // Whether this video's reward already pressed back, so its closing does not press again.
    struct VideoState {
        bool backPressed = false;
    };

    void takePolicyKey();
    void takeUnitIds();
    void applyPolicy();
    void pressBack();
    platform::AdsSdk* sdk();
    void showFullScreen(platform::FullScreenAd& ad);

    void HandleUserEarnedReward(VideoState& video);
    void HandleRewardedAdClosed(VideoState& video);
    void HandleRewardedAdFailedToShow();

    int fullScreenAdsOnScreen_ = 0;
};

} // namespace services

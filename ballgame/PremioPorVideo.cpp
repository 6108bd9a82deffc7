/*
 * Requests a rewarded video and pays out when the ad manager reports it through videoCerrado.
 * PideVideo either shows a notice or clears that flag, sets esperando_ and starts the video;
 * update polls the flag each frame and runs the notice's countdown.
 */
#include "ballgame/PremioPorVideo.hpp"

#include "ballgame/VerVideo.hpp"
#include "engine/Engine.hpp"
#include "platform/AdsSdk.hpp"
#include "platform/Reachability.hpp"
#include "services/AdmobZorvik.hpp"

namespace ballgame {

void PremioPorVideo::declareOperations(engine::OperationTable& table) {
    table.add("PideVideo", &PremioPorVideo::PideVideo);
}

void PremioPorVideo::PideVideo() {
    services::AdmobZorvik* ads = services::AdmobZorvik::instance.get();
    if (!ads) {
        engine().log().warning("PremioPorVideo: no ad manager, no video to show");
        avisa();
        return;
    }
    // A second tap during a pending request is ignored, so one video is not requested twice.
    if (esperando_) {
        return;
    }
    if (!ads->rewardedAd || !ads->rewardedAd->isLoaded()) {
        engine().log().info("PremioPorVideo: no video ready");
        avisa();
        return;
    }
    ocultaAviso();
    // The reward is the flag going up from here on, not one left from an earlier video.
    ads->videoCerrado = false;
    esperando_ = true;
    ads->ShowRewardedVideo();
}

void PremioPorVideo::avisa() {
    engine::ui::Text* text = aviso.get();
    if (!text) {
        return;
    }
    const auto* network = engine().services().get<platform::Reachability>();
    // Without a Reachability service the player counts as offline and gets the avisoSinRed text.
    const bool online = network && network->reachable();
    text->text = online ? avisoNoListo : avisoSinRed;
    text->gameObject().setActive(true);
    // Another failed tap while the notice is up starts its time afresh.
    avisoRestante_ = duracionAviso;
}

void PremioPorVideo::ocultaAviso() {
    avisoRestante_ = 0;
    if (engine::ui::Text* text = aviso.get()) {
        text->gameObject().setActive(false);
    }
}

void PremioPorVideo::update() {
    if (avisoRestante_ > 0) {
        avisoRestante_ -= static_cast<float>(engine().time().deltaTime);
        if (avisoRestante_ <= 0) {
            ocultaAviso();
        }
    }
    services::AdmobZorvik* ads = services::AdmobZorvik::instance.get();
    // The flag counts only while this component is waiting, so a video requested elsewhere pays
    // nothing here.
    if (!esperando_ || !ads || !ads->videoCerrado) {
        return;
    }
    // Both flags are cleared before the prize is given, so the next frame cannot pay the same
    // video again.
    ads->videoCerrado = false;
    esperando_ = false;
    if (auto* prize = getComponent<VerVideo>()) {
        prize->AcumulaPorVideo();
    }
}

} // namespace ballgame

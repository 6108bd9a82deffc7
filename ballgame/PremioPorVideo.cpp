#include "ballgame/PremioPorVideo.hpp"

#include "ballgame/VerVideo.hpp"
#include "engine/Engine.hpp"
#include "platform/AdsSdk.hpp"
#include "services/AdmobZorvik.hpp"

namespace ballgame {

void PremioPorVideo::declareOperations(engine::OperationTable& table) {
    table.add("PideVideo", &PremioPorVideo::PideVideo);
}

void PremioPorVideo::PideVideo() {
    services::AdmobZorvik* ads = services::AdmobZorvik::instance.get();
    if (!ads) {
        engine().log().warning("PremioPorVideo: no ad manager, no video to show");
        return;
    }
    if (esperando_) {
        return;
    }
    if (!ads->rewardedAd || !ads->rewardedAd->isLoaded()) {
        engine().log().info("PremioPorVideo: no video ready");
        return;
    }
    // The reward is the flag going up from here on, not one left from an earlier video.
    ads->videoCerrado = false;
    esperando_ = true;
    ads->ShowRewardedVideo();
}

void PremioPorVideo::update() {
    services::AdmobZorvik* ads = services::AdmobZorvik::instance.get();
    if (!esperando_ || !ads || !ads->videoCerrado) {
        return;
    }
    ads->videoCerrado = false;
    esperando_ = false;
    if (auto* prize = getComponent<VerVideo>()) {
        prize->AcumulaPorVideo();
    }
}

} // namespace ballgame

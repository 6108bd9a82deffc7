/*
 * Watches the ad manager's count of videos closed without reward: each update compares it with
 * `seen_`, and a change shows the notice and schedules its hiding.
 */
#include "party/VideoClosedNotice.hpp"

#include "party/ObjectParts.hpp"
#include "services/AdmobZorvik.hpp"

namespace party {

namespace {

std::int32_t closedEarly() {
    const services::AdmobZorvik* ads = services::AdmobZorvik::instance.get();
    return ads ? ads->videosCerradosSinRecompensa : 0;
}

} // namespace

void VideoClosedNotice::declareOperations(engine::OperationTable& table) {
    table.add("OcultaAviso", &VideoClosedNotice::OcultaAviso);
}

void VideoClosedNotice::start() {
    // Closings counted before this object started are not announced.
    seen_ = closedEarly();
    parts::setShown(aviso, false);
}

void VideoClosedNotice::update() {
    const std::int32_t now = closedEarly();
    if (now == seen_) {
        return;
    }
    seen_ = now;
    parts::setShown(aviso, true);
    // Restarts the time: with 3 seconds, closings at 0 and 2 hide the notice at 5, not at 3.
    cancelInvoke("OcultaAviso");
    invoke("OcultaAviso", segundos);
}

void VideoClosedNotice::OcultaAviso() {
    parts::setShown(aviso, false);
}

} // namespace party

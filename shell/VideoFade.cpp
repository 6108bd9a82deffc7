/*
 * Raises the opacity of the object's graphic frame by frame until it counts as done; restart()
 * sets the rate and the transparent beginning, both at start and on disabling, so the next showing
 * fades in afresh.
 */
#include "shell/VideoFade.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/Graphic.hpp"

#include <algorithm>

namespace shell {

engine::ui::Graphic* VideoFade::graphic() const {
    return getComponent<engine::ui::Graphic>();
}

void VideoFade::restart() {
    if (tiempoFade > 0) {
        unidadConversion = 1 / tiempoFade;
    } else {
        // A fade of no length shows the picture at once.
        unidadConversion = 1 / static_cast<float>(1e-6);
    }
    if (engine::ui::Graphic* g = graphic()) {
        color = g->color.withAlpha(0);
        g->color = color;
    }
}

void VideoFade::start() {
    if (!graphic()) {
        engine().log().warning("VideoFade on " + gameObject().name() + ": nothing to fade");
    }
    restart();
}

void VideoFade::update() {
    engine::ui::Graphic* g = graphic();
    if (localizado || !g) {
        return;
    }
    if (color.a <= 1) {
        // A tiempoFade of 2 gives a rate of 0.5, so a frame of 0.1 seconds adds 0.05.
        color.a = std::min(1.0f, color.a + unidadConversion *
                                               static_cast<float>(engine().time().deltaTime));
        g->color = color;
    }
    if (color.a >= kDoneAlpha) {
        localizado = true;
    }
}

void VideoFade::onDisable() {
    // Cleared, or update() would return at once on the next showing.
    localizado = false;
    restart();
}

} // namespace shell

#pragma once

#include "engine/Component.hpp"
#include "engine/math/Color.hpp"

namespace engine::ui {
class Graphic;
}

namespace shell {

// Fades its object's picture in from transparent over `tiempoFade` seconds, again each time the
// object is shown.
class VideoFade : public engine::ComponentOf<VideoFade> {
public:
    // The opacity at which the fade counts as done.
    static constexpr float kDoneAlpha = 0.99f;

    float tiempoFade = 1;
    engine::Color color;
    float unidadConversion = 0;
    bool localizado = false;

    void start() override;
    void update() override;
    void onDisable() override;

private:
    engine::ui::Graphic* graphic() const;
    void restart();
};

} // namespace shell

#pragma once

#include "engine/Component.hpp"

#include <array>
#include <vector>

namespace ballgame {

// The hint after a long idle time: three glows, one after the other, brighten and dim.
class controladorResplandorInicial : public engine::ComponentOf<controladorResplandorInicial> {
public:
    float valorAlfa1 = 0.01f, valorAlfa2 = 0.01f, valorAlfa3 = 0.01f;
    bool comenzarS1 = false, comenzarS2 = false, comenzarS3 = false;
    bool subirS1 = false, subirS2 = false, subirS3 = false;
    float tiempoResplandor = 0;
    // Each carries a CanvasGroup whose alpha is the glow's opacity.
    std::vector<engine::Ref<engine::GameObject>> resplandores;

    static constexpr float kStep = 0.05f;
    static constexpr float kRestingAlpha = 0.01f;

    void awake() override;
    void update() override;

    void empezarBrillos();
    void resetearValoresBrillos();
    engine::Routine secuencia1();
    engine::Routine secuencia2();
    engine::Routine secuencia3();

private:
    struct Glow {
        float* alpha;
        bool* running;
        bool* rising;
    };
    std::array<Glow, 3> glows();
    void show(std::size_t index, float alpha);
    engine::Routine startFirstGlow();
};

} // namespace ballgame

#pragma once

#include "engine/Component.hpp"
#include "engine/math/Vec2.hpp"

namespace ballgame {

// A short-lived effect (burst, smoke, stars, feathers): it grows, drifts and fades out, then
// removes itself.
class EfectoFugaz : public engine::ComponentOf<EfectoFugaz> {
public:
    float duracion = 0.5f;
    float escalaFinal = 2; // times the scale it starts with
    engine::Vec2 deriva;   // world units moved over its life
    bool desvanecer = true;

    void start() override;
    void update() override;

private:
    float age_ = 0;
    engine::Vec2 startScale_;
    engine::Vec2 startPosition_;
};

} // namespace ballgame

/*
 * Animates an object from the scale and position captured in start, then destroys it. Each frame
 * works from those starting values and the age, not from the previous frame, so the movement does
 * not depend on the frame rate.
 */
#include "ballgame/EfectoFugaz.hpp"

#include "engine/Engine.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "engine/world/WorldText.hpp"

#include <algorithm>

namespace ballgame {

void EfectoFugaz::start() {
    const engine::Transform& t = gameObject().transform();
    startScale_ = {t.localScale.x, t.localScale.y};
    startPosition_ = {t.localPosition.x, t.localPosition.y};
}

void EfectoFugaz::update() {
    age_ += static_cast<float>(engine().time().deltaTime);
    // Share of life used, held at 1; a zero or negative duration ends the effect on its first
    // update.
    float k = duracion > 0 ? std::min(age_ / duracion, 1.0f) : 1;
    engine::Transform& t = gameObject().transform();
    float grow = 1 + (escalaFinal - 1) * k;
    t.localScale.x = startScale_.x * grow;
    t.localScale.y = startScale_.y * grow;
    t.localPosition.x = startPosition_.x + deriva.x * k;
    t.localPosition.y = startPosition_.y + deriva.y * k;
    if (desvanecer) {
        // Fades slowly at first: halfway through, alpha is still 0.75. Taking the minimum below
        // keeps parts that began more transparent from brightening.
        float alpha = 1 - k * k;
        for (auto* sprite : gameObject().getComponentsInChildren<engine::world::SpriteRenderer>()) {
            sprite->color.a = std::min(sprite->color.a, alpha);
        }
        for (auto* text : gameObject().getComponentsInChildren<engine::world::WorldText>()) {
            text->color.a = std::min(text->color.a, alpha);
        }
    }
    if (k >= 1) {
        engine().destroy(gameObject());
    }
}

} // namespace ballgame

/*
 * Warns at awake when an object carries several graphics, and computes the draw colour from own
 * colour, transition tint and inherited group alpha.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/Engine.hpp"

namespace engine::ui {

void Graphic::awake() {
    if (gameObject().getComponents<Graphic>().size() > 1) {
        engine().log().warning(gameObject().name() + " has more than one graphic; only the first " +
                               "enabled one draws");
    }
}

Color Graphic::drawColor(float alpha) const {
    Color c = color * transitionTint;
    c.a *= alpha;
    return c;
}

} // namespace engine::ui

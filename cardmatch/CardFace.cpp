/*
 * Withholds its draw command while the linked picture is unset or disabled, and otherwise draws as
 * an ordinary image.
 */
#include "cardmatch/CardFace.hpp"

namespace PairFlip {

bool CardFace::describe(float alpha, engine::render::DrawCommand& command) const {
    if (!picture || !picture->enabled()) {
        return false;
    }
    return Image::describe(alpha, command);
}

} // namespace PairFlip

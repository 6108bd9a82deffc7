#pragma once

#include "engine/math/Vec3.hpp"

namespace ballgame {

// How a level's world lies under its canvas. When the top bar grows downwards (two rows with
// larger text), the question card moves down with it and the world is drawn smaller about its
// floor, just enough for the part under the card to keep its distance from the card: the
// container, the danger line and the power-up bar keep in view and clear of each other, and the
// play itself is unchanged.
class LevelView {
public:
    LevelView() : LevelView(0) {}
    // `barGrowth`: canvas units the top bar grew by, 0 for the plain layout.
    explicit LevelView(float barGrowth);

    float barGrowth() const { return barGrowth_; }
    float cameraY() const { return cameraY_; }
    float orthographicSize() const { return orthographicSize_; }
    // How large a world unit shows, in canvas units.
    float canvasPerWorld() const;
    // The world point under a canvas point, at depth z.
    engine::Vec3 worldAt(float canvasX, float canvasY, float z = 0) const;
    // The canvas height a world height shows at.
    float canvasY(float worldY) const;

private:
    float barGrowth_;
    float cameraY_;
    float orthographicSize_;
};

} // namespace ballgame

#pragma once

#include "engine/Component.hpp"
#include "engine/math/Vec2.hpp"

#include <optional>

namespace shell {

// Keeps the top of a screen's content area below the system notice while the notice shows: the
// area gives up height at its top, so that what it holds moves down (its screen scrolls where
// that no longer fits) instead of lying under the notice. The notice may cover the header above
// the area, as it does at the plain text size, where it ends above the area and nothing moves.
class ClearOfNotice : public engine::ComponentOf<ClearOfNotice> {
public:
    // Canvas units kept between the notice and an area that moves for it.
    static constexpr float kGap = 16;

    void update() override;
    void onDisable() override;

private:
    // Moves the area's top down by `given` (its parent's units) from where it was built.
    void give(float given);

    float given_ = 0;
    // The height and place it left the area at: a builder that lays the area out anew (for
    // another text size) starts it again from what it built.
    std::optional<engine::Vec2> left_;
};

} // namespace shell

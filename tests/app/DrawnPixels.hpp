#pragma once

#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "engine/math/Color.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Renderer.hpp"

#include <memory>
#include <vector>

namespace apptest {

// What draw commands really paint, read back from an off-screen renderer with the game's own
// pictures and fonts: the colours a text lies on where that is a picture, and those of a glyph.
class DrawnPixels {
public:
    struct Region {
        int width = 0;
        int height = 0;
        std::vector<engine::Color> pixels; // row by row, opaque
    };

    DrawnPixels(const engine::Resources& resources, engine::Log& log);

    // The colours commands [0, end) paint over `base` within `area` (canvas units), one per
    // output pixel at `outputScale` output pixels per canvas unit.
    Region paint(const std::vector<engine::render::DrawCommand>& commands, std::size_t end,
                 const engine::render::RectF& area, engine::Color base, float outputScale);

private:
    std::unique_ptr<engine::render::Renderer> renderer_;
    float outputScale_ = 0;
};

} // namespace apptest

#pragma once

#include "engine/math/Color.hpp"
#include "engine/math/Vec2.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine::render {

// A rectangle in canvas units (1080 x 1920 reference), origin top left, y down.
struct RectF {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    Vec2 centre() const { return {x + w / 2, y + h / 2}; }
    friend bool operator==(const RectF&, const RectF&) = default;
};

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top,
// 3 left.
using FillOrigin = int;

// A picture, a plain colour, or a rounded panel.
struct ImageDraw {
    std::string sprite; // name below assets/sprites without extension; empty: plain colour
    Color color = Color::white();
    float cornerRadius = 0; // canvas units; rounded panel when > 0
    float borderLeft = 0, borderTop = 0, borderRight = 0,
          borderBottom = 0; // nine-slice, px of the sprite
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    FillOrigin fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    bool flipX = false;      // mirrored left to right (sprites)
    bool flipY = false;      // mirrored top to bottom (sprites)
    bool silhouette = false; // a sprite's shape alone, in `color` (high contrast)
    friend bool operator==(const ImageDraw&, const ImageDraw&) = default;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextDraw {
    std::string text;    // UTF-8; any script, emoji included
    float fontSize = 40; // canvas units
    Color color = Color::black();
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    bool wrap = true;
    bool bestFit = false; // shrink (down to minSize) until the text fits the rectangle
    float minSize = 10;
    bool bold = false;
    float lineSpacing = 1;
    Color outline = Color::clear(); // drawn when alpha > 0
    bool silhouette = false;        // colour emoji too in `color`, by their shape (high contrast)
    friend bool operator==(const TextDraw&, const TextDraw&) = default;
};

// One thing to draw. Commands draw in order of layer, then of addition.
struct DrawCommand {
    int layer = 0;
    RectF rect;
    float rotation = 0; // degrees, clockwise on screen, about the rectangle's centre
    std::optional<RectF> clip;
    std::variant<ImageDraw, TextDraw> what;
    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

class DrawList {
public:
    void add(DrawCommand command) { commands_.push_back(std::move(command)); }
    void clear() { commands_.clear(); }
    bool empty() const { return commands_.empty(); }
    std::size_t size() const { return commands_.size(); }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    // For a pass that recolours what it has already added.
    DrawCommand& at(std::size_t index) { return commands_.at(index); }
    // The same commands in the same order: the same picture from the same pictures and fonts.
    friend bool operator==(const DrawList&, const DrawList&) = default;

    // Stable: commands of one layer keep their order.
    void sortByLayer() {
        std::stable_sort(
            commands_.begin(), commands_.end(),
            [](const DrawCommand& a, const DrawCommand& b) { return a.layer < b.layer; });
    }

private:
    std::vector<DrawCommand> commands_;
};

// Layers fed by the two producers: the world under the canvas.
namespace layers {
constexpr int kWorld = 0;
constexpr int kCanvas = 1000;
constexpr int kOverlay = 2000; // full-screen overlays drawn over the game's canvas (ads)
} // namespace layers

} // namespace engine::render

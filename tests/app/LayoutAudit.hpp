#pragma once

#include "engine/Engine.hpp"
#include "engine/render/TextRenderer.hpp"
#include "tests/app/DrawnPixels.hpp"

#include <string>
#include <unordered_map>
#include <vector>

namespace apptest {

// What the canvas shows now, checked from its laid-out rectangles and the commands it draws:
// - every text's laid-out extent stays inside its box (no line cut, no word broken);
// - no text or tap target lies off the screen, wholly or in part, where no scroll view a player
//   can move brings it into view (a screen slid away whole until called is not shown);
// - no two texts overlap, no text lies over a tap target it is not part of, no two tap targets
//   overlap, and every tap target is at least kMinTapHeight tall; a text on a card drawn over
//   earlier texts and targets (a notice) is judged by the card alone;
// - with `contrast`, every text reads at 7:1 on what is drawn behind it and every control stands
//   out at 7:1 from what it is drawn on (its surface or the ring around it);
// - with `fullScale`, every text is set at the canvas's text scale times the size it shows at
//   x1 (a box too small for the larger text shrinks it back, which does not count as larger;
//   a word as wide as the screen lets it be cannot be larger).
// Tap targets are the canvas's buttons and the immediate-mode layer's, whose area must also take
// in all of what the canvas draws for it.
// Only what a player can see counts: what is wholly covered, scrolled out of view or see-through
// is left out. Each problem is one line naming the screen, the object and the figures.
class LayoutAudit {
public:
    static constexpr float kMinTapHeight = 120;

    LayoutAudit(engine::Engine& engine, engine::render::TextRenderer& text)
        : engine_(engine), text_(text) {}

    // `outputScale`: output pixels per canvas unit (0.5 for a 540 x 960 window).
    std::vector<std::string> check(const std::string& screen, float outputScale, bool contrast,
                                   bool fullScale = true);

    // With the pixels drawn, also: no picture drawn after a text over its letters; a text lying
    // on a picture reads at 7:1 on the colours under its letters; and a control with no words,
    // only a symbol or a picture, shows it at 7:1 on what it is drawn on.
    // Read at an output scale of kPixelScale and below.
    void readPixels(DrawnPixels& pixels) { pixels_ = &pixels; }
    static constexpr float kPixelScale = 0.5f;

    // How many texts and tap targets the checks have looked at, all screens together.
    std::size_t textsSeen() const { return textsSeen_; }
    std::size_t targetsSeen() const { return targetsSeen_; }

private:
    // Output pixels each text is set at with the text scale at x1, by the object drawing it.
    std::unordered_map<const engine::GameObject*, int> plainSizes(float outputScale);

    engine::Engine& engine_;
    engine::render::TextRenderer& text_;
    DrawnPixels* pixels_ = nullptr;
    std::size_t textsSeen_ = 0;
    std::size_t targetsSeen_ = 0;
};

} // namespace apptest

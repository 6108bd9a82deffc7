#pragma once

#include "engine/math/Color.hpp"
#include "engine/math/Vec2.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/ui/Readability.hpp"

#include <cstddef>
#include <optional>

namespace engine::ui {

// The high-contrast look, applied to draw commands as the canvas adds them in draw order. It
// knows nothing of what is drawn, only of the colours already under each command:
// - a text that does not read at kStrongContrast on the colour behind it turns black or white,
//   and where neither is enough the surface behind it darkens or lightens until one is;
// - a control (a tap target) whose surface does not stand out that far from what it is drawn on
//   gets a ring of black or white around it (a see-through one over what was under it);
// - the glyph or picture that is a control's only sign (no words beside it) is drawn by its
//   shape alone in the ink that reads there, colour emoji and pictures too.
// A picture counts by its tone (Readability::pictureTone) where it has one, else as see-through.
class ContrastPass {
public:
    // Ring around a control, canvas units.
    static constexpr float kRingWidth = 6;
    // A little over the target, so that colours rounded to bytes still reach it.
    static constexpr float kWanted = 7.2f;

    ContrastPass(render::DrawList& list, const Readability& readability)
        : list_(list), first_(list.size()), readability_(readability) {}

    void add(render::DrawCommand command, bool control, bool sign = false);

    // The opaque colour under `point` from the plain surfaces added so far (commands before
    // `end`), over the base colour; `top` gets the index of the topmost of them.
    Color backdropAt(Vec2 point, std::size_t end, std::optional<std::size_t>* top = nullptr) const;

private:
    void fitText(render::DrawCommand& command);
    void fitOnPicture(render::DrawCommand& command, const render::DrawCommand& picture);
    void ringControl(const render::DrawCommand& command);
    void inkSign(render::DrawCommand& command);
    // The ink that reads on the backdrop at `point`, moving the surface there if it must.
    Color inkFor(Vec2 point);

    // The colour a command lays over all of its rectangle at `point`, if it does.
    std::optional<Color> surfaceAt(const render::DrawCommand& command, Vec2 point) const;

    render::DrawList& list_;
    std::size_t first_;
    const Readability& readability_;
};

} // namespace engine::ui

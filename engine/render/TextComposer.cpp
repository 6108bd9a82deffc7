/*
 * Draws a finished layout into one surface, run by run. Outlines and ink go in separate passes
 * that walk the same positions, so they line up, and each rendered run is blended over what is
 * already there. Positions come from the widths stored in the layout, so fonts and sizes have to
 * be those it was measured with.
 */
#include "engine/render/TextComposer.hpp"

#include "engine/render/SurfaceOps.hpp"

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {

int alignOffset(HAlign align, int spare) {
    switch (align) {
    case HAlign::Left:
        return 0;
    case HAlign::Center:
        // Integer division puts an odd spare pixel on the right: 5 gives an offset of 2.
        return spare / 2;
    case HAlign::Right:
        return spare;
    }
    return 0;
}

} // namespace

int outlineThickness(int pixelSize) {
    // Grows by a pixel for about 16 pixels of text: size 40 gives 2.5, rounded to 3. Small text
    // still gets 1.
    return std::max(1, static_cast<int>(std::lround(pixelSize / 16.0)));
}

SurfacePtr composeText(const TextLayout& layout, FontLibrary& fonts, const TextStyle& style) {
    const int margin = std::max(style.outlinePx, 0);
    // Longer unwrapped lines are cut: no renderer takes textures wider than this.
    constexpr int kMaxSide = 8192;
    SurfacePtr target = makeArgbSurface(std::min(layout.width + 2 * margin, kMaxSide),
                                        std::min(layout.height + 2 * margin, kMaxSide));
    if (!target) {
        return nullptr;
    }
    const int px = layout.pixelSize;
    const int lineAscent = fonts.lineAscent(px, style.bold);
    // Outlines of every line first, so no outline covers a neighbouring glyph.
    const bool outlined = margin > 0 && style.outline.a > 0;
    // Without an outline the loop starts at pass 1 and draws ink only.
    for (int pass = outlined ? 0 : 1; pass < 2; ++pass) {
        const bool outlinePass = pass == 0;
        for (std::size_t i = 0; i < layout.lines.size(); ++i) {
            const TextLine& line = layout.lines[i];
            int x = margin + alignOffset(style.align, layout.width - line.width);
            const int top = margin + static_cast<int>(i) * layout.lineAdvance;
            for (const TextRun& run : line.runs) {
                // Puts all faces of a line on one baseline: with a line ascent of 24, a face whose
                // ascent is 20 starts 4 pixels lower.
                const int y = top + lineAscent - fonts.ascent(run.face, px, style.bold);
                if (!outlinePass) {
                    if (SurfacePtr ink =
                            fonts.render(run.face, px, style.bold, run.text, style.color)) {
                        if (style.silhouette && run.face == FontFace::Emoji) {
                            paintShape(*ink, style.color);
                        }
                        blendOver(*ink, *target, x, y);
                    }
                } else if (run.face != FontFace::Emoji) {
                    if (SurfacePtr ink = fonts.render(run.face, px, style.bold, run.text,
                                                      style.outline, margin)) {
                        // Shifted up and left by the margin, so that the outline surrounds the ink
                        // drawn at (x, y) in the second pass.
                        blendOver(*ink, *target, x - margin, y - margin);
                    }
                }
                // Advances even when rendering gave nothing or an emoji had no outline, so later
                // runs keep their place.
                x += run.width;
            }
        }
    }
    return target;
}

} // namespace engine::render

/*
 * Turns one image command into textured or plain patches and passes them to a GeometryBatch.
 * `paint` chooses between a sprite, whole or in nine slices, a rounded rectangle built from a disc
 * texture, and a plain rectangle. It then mirrors sprite patches if asked, cuts the patches to the
 * fill region and lets the batch draw them. Patches keep the full `dst` and `uv` through the
 * cutting, so a partial fill uncovers the picture without squeezing it.
 */
#include "engine/render/ImagePainter.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::render {

namespace {

// `dst` is in output pixels and `uv` in fractions of the texture; a negative `uv` width or height
// means mirrored.
struct Patch {
    RectF dst;
    RectF uv;
    bool textured = true;
};

// Holds sprite pixels, output pixels or texture fractions, depending on the use.
struct Borders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// Rounds the edges, not the size, so neighbours still meet: x 10.4 with width 5.3 becomes 10 to
// 16, and a piece starting at 15.7 starts at 16 too.
RectF snapped(RectF r) {
    const float x0 = std::round(r.x);
    const float y0 = std::round(r.y);
    return {x0, y0, std::round(r.x + r.w) - x0, std::round(r.y + r.h) - y0};
}

// Centres the largest rectangle of that aspect: 200 by 100 with aspect 1 gives 100 by 100, moved
// 50 to the right. An empty rectangle or an aspect of zero or less comes back unchanged, which
// avoids dividing by zero.
RectF fitAspect(RectF rect, float aspect) {
    if (aspect <= 0 || rect.w <= 0 || rect.h <= 0) {
        return rect;
    }
    if (rect.w / rect.h > aspect) {
        const float w = rect.h * aspect;
        return {rect.x + (rect.w - w) / 2, rect.y, w, rect.h};
    }
    const float h = rect.w / aspect;
    return {rect.x, rect.y + (rect.h - h) / 2, rect.w, h};
}

// Borders that fit the rectangle: where two opposite ones would overlap both shrink alike.
Borders fitBorders(Borders b, RectF rect) {
    // Borders of 30 and 10 in a width of 20 are halved to 15 and 5, so they keep their proportion
    // and just meet.
    if (const float across = b.left + b.right; across > rect.w && across > 0) {
        b.left *= rect.w / across;
        b.right *= rect.w / across;
    }
    if (const float down = b.top + b.bottom; down > rect.h && down > 0) {
        b.top *= rect.h / down;
        b.bottom *= rect.h / down;
    }
    return b;
}

// Nine pieces (fewer when borders are zero); `cornersOnly`: only the corners show the texture.
std::vector<Patch> nineSlice(RectF dst, Borders px, Borders uv, bool cornersOnly) {
    // The four cuts each way bound three columns and three rows: x 10, width 100 and borders 20
    // and 30 give 10, 30, 80 and 110. The texture is cut at matching places, so corners keep their
    // shape while the pieces between them stretch.
    const float xs[] = {dst.x, dst.x + px.left, dst.x + dst.w - px.right, dst.x + dst.w};
    const float ys[] = {dst.y, dst.y + px.top, dst.y + dst.h - px.bottom, dst.y + dst.h};
    const float us[] = {0, uv.left, 1 - uv.right, 1};
    const float vs[] = {0, uv.top, 1 - uv.bottom, 1};
    std::vector<Patch> patches;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const RectF piece{xs[column], ys[row], xs[column + 1] - xs[column],
                              ys[row + 1] - ys[row]};
            if (piece.w <= 0 || piece.h <= 0) {
                continue;
            }
            const bool corner = row != 1 && column != 1;
            patches.push_back(
                {piece,
                 {us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]},
                 corner || !cornersOnly});
        }
    }
    return patches;
}

// Without overlap the size is clamped to 0, which `paint` tests for.
RectF intersection(RectF a, RectF b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w);
    const float y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Needs at least one point, since it starts from the first.
RectF bounds(const Polygon& polygon) {
    float x0 = polygon.front().x;
    float y0 = polygon.front().y;
    float x1 = x0;
    float y1 = y0;
    for (Vec2 p : polygon) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Polygon corners(RectF r) {
    return {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
}

// Each piece goes to the mirrored place and shows its texture the other way round.
void mirror(std::vector<Patch>& patches, RectF drawn, bool acrossX, bool acrossY) {
    for (Patch& p : patches) {
        if (acrossX) {
            // Reflects about the middle of `drawn`: in 0 to 100, a patch at 0 with width 20 moves
            // to 80. Its `uv` starts at the old far end and runs back with negative width, which
            // GeometryBatch reads as a flip.
            p.dst.x = drawn.x + (drawn.x + drawn.w) - (p.dst.x + p.dst.w);
            p.uv = {p.uv.x + p.uv.w, p.uv.y, -p.uv.w, p.uv.h};
        }
        if (acrossY) {
            p.dst.y = drawn.y + (drawn.y + drawn.h) - (p.dst.y + p.dst.h);
            p.uv = {p.uv.x, p.uv.y + p.uv.h, p.uv.w, -p.uv.h};
        }
    }
}

SDL_Color toSdl(Color c) {
    return {Color::toByte(c.r), Color::toByte(c.g), Color::toByte(c.b), Color::toByte(c.a)};
}

} // namespace

int ImagePainter::paint(SDL_Renderer* renderer, const ImageDraw& image, RectF rect, float scale,
                        float degrees, GeometryBatch& batch) {
    // NaN is caught separately, because std::clamp would hand it through.
    const float amount =
        std::isnan(image.fillAmount) ? 0.0f : std::clamp(image.fillAmount, 0.0f, 1.0f);
    const bool whole = fillsWhole(image.fillMethod, amount);
    // An amount of 0 draws nothing only where `fillsWhole` does not already count the fill as
    // whole.
    if ((!whole && amount <= 0) || image.color.a <= 0) {
        return 0;
    }
    // Pieces go on whole pixels: no seams between them and crisp edges. Turned ones too, since
    // they are drawn unturned (into the scratch target) before they are turned.
    auto place = [](RectF r) { return snapped(r); };

    SDL_Texture* texture = nullptr;
    RectF drawn = place(rect);
    std::vector<Patch> patches;
    std::optional<Sprite> sprite;
    if (!image.sprite.empty()) {
        sprite = sprites_.find(image.sprite, image.silhouette);
    }
    // A name for which no sprite is found goes on to the corner radius or the plain rectangle.
    if (sprite) {
        texture = sprite->texture;
        if (image.preserveAspect) {
            drawn = place(fitAspect(rect, static_cast<float>(sprite->width) /
                                              static_cast<float>(sprite->height)));
        }
        const Borders source{image.borderLeft, image.borderTop, image.borderRight,
                             image.borderBottom};
        if (source.left + source.top + source.right + source.bottom > 0) {
            // Borders are given in sprite pixels: 16 in a sprite 64 wide at scale 2 is 32 pixels
            // on the output and 0.25 of the texture.
            Borders px = fitBorders({source.left * scale, source.top * scale, source.right * scale,
                                     source.bottom * scale},
                                    drawn);
            px = {std::round(px.left), std::round(px.top), std::round(px.right),
                  std::round(px.bottom)};
            const auto w = static_cast<float>(sprite->width);
            const auto h = static_cast<float>(sprite->height);
            patches = nineSlice(
                drawn, px, {source.left / w, source.top / h, source.right / w, source.bottom / h},
                false);
        } else {
            patches.push_back({drawn, {0, 0, 1, 1}, true});
        }
    } else if (image.cornerRadius > 0) {
        // At most half the shorter side, so opposite corners do not overlap: a rectangle of 101 by
        // 40 allows a radius of 20.
        const float limit = std::floor(std::min(drawn.w, drawn.h) / 2);
        const int radius =
            static_cast<int>(std::min(std::round(image.cornerRadius * scale), limit));
        texture = corners_.disc(radius);
        if (texture) {
            const auto r = static_cast<float>(radius);
            // Halves for all four borders give each corner a quarter of the disc; the pieces
            // between are plain colour.
            patches = nineSlice(drawn, {r, r, r, r}, {0.5f, 0.5f, 0.5f, 0.5f}, true);
        }
    }
    // Also reached when there is no disc texture: the rectangle then has square corners.
    if (patches.empty()) {
        patches.push_back({drawn, {0, 0, 1, 1}, false});
    }
    // Mirroring comes before the fill is cut, so the fill keeps its own origin and direction while
    // the picture flips.
    if (sprite && (image.flipX || image.flipY)) {
        mirror(patches, drawn, image.flipX, image.flipY);
    }

    // The pivot is the centre of `rect`, not of `drawn`, so fitting the aspect or snapping does
    // not shift the turn.
    batch.begin(texture, toSdl(image.color), rect.centre(), degrees);
    // The corner disc is not declared opaque, so it is drawn with blending.
    batch.setOpaqueTexture(sprite && sprite->opaque);
    const std::vector<Polygon> region = whole
                                            ? std::vector<Polygon>{}
                                            : fillRegion(image.fillMethod, amount, image.fillOrigin,
                                                         image.fillClockwise, drawn, true);
    // Straight cuts stay rectangles, which the software renderer copies fastest.
    const bool straightCut =
        image.fillMethod == FillMethod::Horizontal || image.fillMethod == FillMethod::Vertical;
    for (const Patch& patch : patches) {
        if (whole) {
            batch.addQuad(patch.dst, patch.uv, patch.textured);
            continue;
        }
        for (const Polygon& part : region) {
            if (straightCut) {
                // The bounds of a straight cut are the cut itself, so a plain overlap of
                // rectangles is enough.
                const RectF kept = intersection(bounds(part), patch.dst);
                if (kept.w > 0 && kept.h > 0) {
                    batch.addPolygon(corners(kept), patch.dst, patch.uv, patch.textured);
                }
            } else {
                // A part that misses the patch leaves too few points, and `addPolygon` drops it.
                batch.addPolygon(clipToRect(part, patch.dst), patch.dst, patch.uv, patch.textured);
            }
        }
    }
    return batch.end(renderer);
}

} // namespace engine::render

/*
 * Judges texts and glyphs by the pixels they really change. The draw list is painted over a small
 * area up to a command and again with that command included, and the pixels that differ are the
 * ones it painted. Two checks take texts with their ink rectangles and look for pictures drawn
 * later over the letters, or earlier beneath them; the third takes a control and measures the
 * glyphs inside it. They all rely on the list's draw order and on owners matching commands index
 * for index, and return one line per problem.
 */
#include "tests/app/PictureAudit.hpp"

#include "engine/math/Contrast.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <variant>

namespace apptest {

namespace {

using engine::Color;
using engine::GameObject;
using engine::contrast::kStrongContrast;
using engine::contrast::ratio;
using engine::render::DrawCommand;
using engine::render::ImageDraw;
using engine::render::RectF;
using engine::render::TextDraw;

// How far a pixel must move (on one channel) to count as painted by a command: past the
// rounding of a blend, short of the faint fringe of a letter's edge.
constexpr float kPainted = 0.1f;

// Takes the channel that moved most and ignores alpha. A change from 0.50 to 0.58 on all three
// channels does not count, while 0.50 to 0.65 on a single one does.
bool differs(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > kPainted;
}

// An image without a sprite is not a picture here, so plain coloured areas are left out, as are
// images that are almost transparent.
bool isPicture(const DrawCommand& c) {
    const auto* image = std::get_if<ImageDraw>(&c.what);
    return image && !image->sprite.empty() && image->color.a > 0.05f;
}

// A shared strip under 2 units wide or high counts as no overlap, so edges that merely touch raise
// nothing. With a spanning x 0 to 100 and b starting at 99, the strip is 1 wide and the result is
// empty. Rectangles that lie apart give a negative size and end the same way.
std::optional<RectF> overlap(const RectF& a, const RectF& b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    const float right = std::min(a.x + a.w, b.x + b.w);
    const float bottom = std::min(a.y + a.h, b.y + b.h);
    if (right - x < 2 || bottom - y < 2) {
        return std::nullopt;
    }
    return RectF{x, y, right - x, bottom - y};
}

// Where a command shows: its rectangle within its mask and the canvas.
std::optional<RectF> shownArea(const DrawCommand& c) {
    std::optional<RectF> area = overlap(c.rect, {0, 0, 1080, 1920});
    if (area && c.clip) {
        area = overlap(*area, *c.clip);
    }
    return area;
}

// An object counts as within itself, so a caller that wants only descendants has to exclude the
// ancestor separately. A null object is within nothing.
bool within(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* o = object; o; o = o->parent()) {
        if (o == ancestor) {
            return true;
        }
    }
    return false;
}

std::string nameOf(const GameObject* o) {
    return o ? o->name() : std::string("?");
}

// The precision is in significant digits, not decimals: 4.5678 becomes "4.57:1" and 12.345 becomes
// about "12.3:1".
std::string figure(float r) {
    std::ostringstream out;
    out.precision(3);
    out << r << ":1";
    return out.str();
}

} // namespace

// The second argument to paint is how many commands to draw, so index stops just before the
// command and index + 1 includes it. Flags for the same area line up pixel by pixel, which lets
// callers combine the results of two commands.
std::vector<bool> PictureAudit::changedBy(std::size_t index, const RectF& area) {
    const DrawnPixels::Region before =
        pixels_.paint(drawn_.commands, index, area, drawn_.base, drawn_.outputScale);
    const DrawnPixels::Region after =
        pixels_.paint(drawn_.commands, index + 1, area, drawn_.base, drawn_.outputScale);
    std::vector<bool> changed(before.pixels.size(), false);
    for (std::size_t p = 0; p < changed.size() && p < after.pixels.size(); ++p) {
        changed[p] = differs(before.pixels[p], after.pixels[p]);
    }
    return changed;
}

std::vector<std::string> PictureAudit::coveredTexts(const std::vector<ShownText>& texts) {
    std::vector<std::string> problems;
    const auto& commands = drawn_.commands;
    for (const ShownText& seen : texts) {
        std::vector<bool> letters;
        // Only commands after the text can hide it, so the search starts just past its own index.
        for (std::size_t j = seen.index + 1; j < commands.size(); ++j) {
            const std::optional<RectF> shown = shownArea(commands[j]);
            if (!isPicture(commands[j]) || !shown || !overlap(*shown, seen.ink)) {
                continue;
            }
            // Painting is put off until a picture really overlaps the ink, and the letters are
            // then kept for the other pictures over the same text.
            if (letters.empty()) {
                letters = changedBy(seen.index, seen.ink);
            }
            // Asks what the picture itself changes, so its transparent parts do not count as
            // covering although its rectangle spans the letters.
            const std::vector<bool> picture = changedBy(j, seen.ink);
            std::size_t inked = 0;
            std::size_t covered = 0;
            // Counts the letter pixels and those the picture also changes. The limit is a fiftieth
            // of the letters, but at least 3: of 1000 letter pixels 20 may be covered and 21 are
            // reported, while of 100 still 3 may be.
            for (std::size_t p = 0; p < letters.size() && p < picture.size(); ++p) {
                inked += letters[p];
                covered += letters[p] && picture[p];
            }
            // A few pixels of a letter's fringe under a picture's soft edge do not hide it.
            if (covered > std::max<std::size_t>(3, inked / 50)) {
                const auto& text = std::get<TextDraw>(commands[seen.index].what);
                problems.push_back("text \"" + text.text.substr(0, 30) + "\" (" +
                                   nameOf(drawn_.owners[seen.index]) +
                                   ") is covered by the picture " + nameOf(drawn_.owners[j]) +
                                   " drawn after it (" + std::to_string(covered) + " of " +
                                   std::to_string(inked) + " pixels)");
            }
        }
    }
    return problems;
}

std::vector<std::string> PictureAudit::textsOnPictures(const std::vector<ShownText>& texts) {
    std::vector<std::string> problems;
    const auto& commands = drawn_.commands;
    for (const ShownText& seen : texts) {
        const auto& text = std::get<TextDraw>(commands[seen.index].what);
        const Color ink = text.color.withAlpha(1);
        // A nearly opaque outline that contrasts strongly with the letters keeps them readable on
        // whatever lies below, so such a text needs no look at the picture.
        if (text.outline.a >= 0.9f && ratio(ink, text.outline.withAlpha(1)) >= kStrongContrast) {
            continue;
        }
        // The last match wins, which is the topmost picture under the text. It decides whether the
        // text is checked at all and is named in the message; the contrast is measured on
        // everything painted below.
        std::optional<std::size_t> picture;
        for (std::size_t k = 0; k < seen.index; ++k) {
            const std::optional<RectF> shown = shownArea(commands[k]);
            if (isPicture(commands[k]) && shown && overlap(*shown, seen.ink)) {
                picture = k;
            }
        }
        if (!picture) {
            continue;
        }
        // Judged on what lies under the letters, not on the picture as a whole.
        const DrawnPixels::Region under =
            pixels_.paint(commands, seen.index, seen.ink, drawn_.base, drawn_.outputScale);
        // Uses the same ink area as the region painted above, so flag p and pixel p are the same
        // spot.
        const std::vector<bool> letters = changedBy(seen.index, seen.ink);
        std::vector<float> ratios;
        for (std::size_t p = 0; p < letters.size() && p < under.pixels.size(); ++p) {
            if (letters[p]) {
                ratios.push_back(ratio(ink, under.pixels[p]));
            }
        }
        if (ratios.empty()) {
            continue;
        }
        // All but the worst twentieth: a letter's fringe may fall on a picture's outline.
        std::sort(ratios.begin(), ratios.end());
        // With 100 ratios this is index 5, passing over the five lowest. With fewer than 20 it is
        // index 0, so the worst pixel decides.
        const float reads = ratios[ratios.size() / 20];
        if (reads < kStrongContrast) {
            problems.push_back("text \"" + text.text.substr(0, 30) + "\" (" +
                               nameOf(drawn_.owners[seen.index]) + ") reads at " + figure(reads) +
                               " where it lies on the picture " + nameOf(drawn_.owners[*picture]));
        }
    }
    return problems;
}

// Does not test whether the control also has a readable label: the caller must pass only controls
// whose glyphs are their sole sign.
std::vector<std::string> PictureAudit::iconGlyphs(const GameObject& control) {
    const auto& commands = drawn_.commands;
    std::vector<std::size_t> glyphs;
    for (std::size_t k = 0; k < commands.size(); ++k) {
        const GameObject* owner = drawn_.owners[k];
        // The control's own drawing, such as its background, is what the glyphs are seen against,
        // so only objects below it are gathered.
        if (!owner || owner == &control || !within(owner, &control) || !signs_.isSign(*owner)) {
            continue;
        }
        const auto* text = std::get_if<TextDraw>(&commands[k].what);
        if ((text && !text->text.empty() && text->color.a > 0.05f) || isPicture(commands[k])) {
            glyphs.push_back(k);
        }
    }
    std::vector<std::string> problems;
    for (const std::size_t k : glyphs) {
        // A glyph entirely outside its mask or the canvas is passed over, unlike one that lies in
        // view but changes no pixel, which is reported further down.
        const std::optional<RectF> area = shownArea(commands[k]);
        if (!area) {
            continue;
        }
        const DrawnPixels::Region before =
            pixels_.paint(commands, k, *area, drawn_.base, drawn_.outputScale);
        const DrawnPixels::Region after =
            pixels_.paint(commands, k + 1, *area, drawn_.base, drawn_.outputScale);
        std::vector<float> ratios;
        for (std::size_t p = 0; p < before.pixels.size() && p < after.pixels.size(); ++p) {
            if (differs(before.pixels[p], after.pixels[p])) {
                // Compares the painted colour with the one it replaced, not with a declared
                // colour, so pictures and many-coloured glyphs are measured like plain text.
                ratios.push_back(ratio(after.pixels[p], before.pixels[p]));
            }
        }
        if (ratios.empty()) {
            problems.push_back("the glyph " + nameOf(drawn_.owners[k]) + " of " + control.name() +
                               " does not show");
            continue;
        }
        // The glyph's body, half of what it paints: its edges blend into what is under it.
        std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
        // The partial ordering above settles only this middle element. Of 10 ratios it is index 5,
        // so at least half of the painted pixels reach the value.
        const float body = ratios[ratios.size() / 2];
        if (body < kStrongContrast) {
            problems.push_back("the glyph " + nameOf(drawn_.owners[k]) + " of " + control.name() +
                               ", its only sign, stands out at " + figure(body));
        }
    }
    return problems;
}

} // namespace apptest

#include "engine/ui/ContrastPass.hpp"

#include "engine/math/Contrast.hpp"

#include <algorithm>
#include <variant>
#include <vector>

namespace engine::ui {

namespace {

using engine::contrast::ratio;

// A plain colour drawn over all of its rectangle, which the pass may recolour.
const render::ImageDraw* plainAt(const render::DrawCommand& command, Vec2 point) {
    const auto* image = std::get_if<render::ImageDraw>(&command.what);
    if (!image || !image->sprite.empty() || image->color.a <= 0.01f ||
        (image->fillMethod != render::FillMethod::None && image->fillAmount < 1) ||
        !command.rect.contains(point) || (command.clip && !command.clip->contains(point))) {
        return nullptr;
    }
    return image;
}

Color opaque(Color c) {
    return c.withAlpha(1);
}

// The middle of what shows of a command: a long text in a scroll view shows only in part.
Vec2 shownCentre(const render::DrawCommand& command) {
    const render::RectF& r = command.rect;
    if (!command.clip) {
        return r.centre();
    }
    const render::RectF& c = *command.clip;
    const float x = std::max(r.x, c.x);
    const float y = std::max(r.y, c.y);
    const float right = std::min(r.x + r.w, c.x + c.w);
    const float bottom = std::min(r.y + r.h, c.y + c.h);
    return right > x && bottom > y ? Vec2{(x + right) / 2, (y + bottom) / 2} : r.centre();
}

} // namespace

std::optional<Color> ContrastPass::surfaceAt(const render::DrawCommand& command, Vec2 point) const {
    if (const auto* plain = plainAt(command, point)) {
        return plain->color;
    }
    const auto* image = std::get_if<render::ImageDraw>(&command.what);
    if (!image || image->sprite.empty() || !readability_.pictureTone ||
        !command.rect.contains(point) || (command.clip && !command.clip->contains(point))) {
        return std::nullopt;
    }
    const std::optional<Color> tone = readability_.pictureTone(image->sprite);
    if (!tone) {
        return std::nullopt;
    }
    return *tone * image->color;
}

Color ContrastPass::backdropAt(Vec2 point, std::size_t end, std::optional<std::size_t>* top) const {
    const auto& commands = list_.commands();
    std::vector<Color> layers; // topmost first
    for (std::size_t i = std::min(end, commands.size()); i-- > first_;) {
        const std::optional<Color> surface = surfaceAt(commands[i], point);
        if (!surface) {
            continue;
        }
        if (top && layers.empty()) {
            *top = i;
        }
        layers.push_back(*surface);
        if (surface->a >= 0.999f) {
            break;
        }
    }
    Color colour = opaque(readability_.base);
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        colour = contrast::over(*it, colour);
    }
    return colour;
}

Color ContrastPass::inkFor(Vec2 point) {
    std::optional<std::size_t> top;
    const Color behind = backdropAt(point, list_.size(), &top);
    const Color ink = contrast::bestInk(behind);
    if (ratio(ink, behind) >= kWanted || !top || !plainAt(list_.at(*top), point)) {
        return ink; // a picture keeps its colours
    }
    // Neither black nor white reads on a middle tone: take the surface the shorter way to one
    // that does, keeping its hue.
    const Color darker = contrast::towards(behind, Color::black(), Color::white(), kWanted);
    const Color lighter = contrast::towards(behind, Color::white(), Color::black(), kWanted);
    const auto distance = [&](Color c) {
        return std::abs(c.r - behind.r) + std::abs(c.g - behind.g) + std::abs(c.b - behind.b);
    };
    const bool darken = distance(darker) <= distance(lighter);
    std::get<render::ImageDraw>(list_.at(*top).what).color = darken ? darker : lighter;
    return darken ? Color::white() : Color::black();
}

void ContrastPass::fitText(render::DrawCommand& command) {
    auto& text = std::get<render::TextDraw>(command.what);
    const Color ink = opaque(text.color);
    // An outline that stands out from the letters carries them over anything.
    if (text.outline.a >= 0.9f && ratio(ink, opaque(text.outline)) >= kWanted) {
        return;
    }
    const Vec2 centre = shownCentre(command);
    std::optional<std::size_t> top;
    const Color behind = backdropAt(centre, list_.size(), &top);
    // A picture is judged by its mean colour, yet its letters lie on lighter and darker parts
    // of it: there they get an outline of the other ink, which reads on any of them.
    const bool onPicture = top && !plainAt(list_.at(*top), centre);
    if (!onPicture && ratio(ink, behind) >= kWanted) {
        return;
    }
    if (onPicture) {
        fitOnPicture(command, list_.at(*top));
        return;
    }
    const Color chosen = inkFor(centre);
    text.color = chosen.withAlpha(text.color.a);
    if (text.outline.a > 0) {
        const Color other = chosen == Color::white() ? Color::black() : Color::white();
        text.outline = other.withAlpha(text.outline.a);
    }
}

void ContrastPass::fitOnPicture(render::DrawCommand& command, const render::DrawCommand& picture) {
    auto& text = std::get<render::TextDraw>(command.what);
    const render::RectF& p = picture.rect;
    const render::RectF& t = command.rect;
    std::optional<std::pair<Color, Color>> range;
    if (readability_.pictureRange && p.w > 0 && p.h > 0) {
        const float x = std::clamp((t.x - p.x) / p.w, 0.0f, 1.0f);
        const float y = std::clamp((t.y - p.y) / p.h, 0.0f, 1.0f);
        const float right = std::clamp((t.x + t.w - p.x) / p.w, x, 1.0f);
        const float bottom = std::clamp((t.y + t.h - p.y) / p.h, y, 1.0f);
        range = readability_.pictureRange(std::get<render::ImageDraw>(picture.what).sprite,
                                          {x, y, right - x, bottom - y});
    }
    const Color tint = std::get<render::ImageDraw>(picture.what).color;
    // An ink that reads on the lightest and the darkest of what lies under it needs no more.
    for (const Color ink : {Color::white(), Color::black()}) {
        if (range && ratio(ink, opaque(range->first * tint)) >= kWanted &&
            ratio(ink, opaque(range->second * tint)) >= kWanted) {
            text.color = ink.withAlpha(text.color.a);
            if (text.outline.a > 0) {
                text.outline = (ink == Color::white() ? Color::black() : Color::white())
                                   .withAlpha(text.outline.a);
            }
            return;
        }
    }
    // Neither does: an outline of the other ink carries the letters over any of it.
    const Color chosen = inkFor(shownCentre(command));
    text.color = chosen.withAlpha(text.color.a);
    text.outline = chosen == Color::white() ? Color::black() : Color::white();
}

void ContrastPass::ringControl(const render::DrawCommand& command) {
    const auto* image = std::get_if<render::ImageDraw>(&command.what);
    if (!image || (image->sprite.empty() && image->color.a < 0.05f)) {
        return; // texts read for themselves; invisible hit areas have no edge to see
    }
    const Vec2 centre = shownCentre(command);
    const Color behind = backdropAt(centre, list_.size());
    if (image->sprite.empty() && ratio(contrast::over(image->color, behind), behind) >= kWanted) {
        return;
    }
    render::DrawCommand ring = command;
    ring.rect = {command.rect.x - kRingWidth, command.rect.y - kRingWidth,
                 command.rect.w + 2 * kRingWidth, command.rect.h + 2 * kRingWidth};
    render::ImageDraw edge;
    edge.color = inkFor(centre);
    edge.cornerRadius = image->cornerRadius > 0 ? image->cornerRadius + kRingWidth : 0;
    ring.what = edge;
    list_.add(std::move(ring));
    // A see-through control keeps showing what it was drawn on, not the ring's colour.
    if (!image->sprite.empty() || image->color.a < 0.999f) {
        render::DrawCommand hole = command;
        render::ImageDraw inside;
        inside.color = backdropAt(centre, list_.size() - 1);
        inside.cornerRadius = image->cornerRadius;
        hole.what = inside;
        list_.add(std::move(hole));
    }
}

void ContrastPass::inkSign(render::DrawCommand& command) {
    const Color ink = inkFor(shownCentre(command));
    if (auto* text = std::get_if<render::TextDraw>(&command.what)) {
        text->color = ink.withAlpha(text->color.a);
        text->silhouette = true;
        if (text->outline.a > 0) {
            const Color other = ink == Color::white() ? Color::black() : Color::white();
            text->outline = other.withAlpha(text->outline.a);
        }
    } else if (auto* image = std::get_if<render::ImageDraw>(&command.what);
               image && !image->sprite.empty()) {
        image->color = ink.withAlpha(image->color.a);
        image->silhouette = true;
    }
}

void ContrastPass::add(render::DrawCommand command, bool control, bool sign) {
    if (std::holds_alternative<render::TextDraw>(command.what)) {
        fitText(command);
    } else if (control) {
        ringControl(command);
    }
    if (sign) {
        inkSign(command);
    }
    list_.add(std::move(command));
}

} // namespace engine::ui

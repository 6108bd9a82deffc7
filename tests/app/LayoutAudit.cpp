#include "tests/app/LayoutAudit.hpp"

#include "engine/math/Contrast.hpp"
#include "engine/render/TextComposer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasWalker.hpp"
#include "engine/ui/Gui.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/ShortChineseWord.hpp"
#include "engine/ui/TextReflow.hpp"
#include "engine/ui/UiSystem.hpp"
#include "engine/world/Camera.hpp"
#include "tests/app/PictureAudit.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace apptest {

namespace {

using engine::Color;
using engine::GameObject;
using engine::render::DrawCommand;
using engine::render::ImageDraw;
using engine::render::RectF;
using engine::render::TextDraw;

constexpr float kTolerance = 2; // canvas units two rectangles may share at their edges
const RectF kCanvas{0, 0, 1080, 1920};

bool intersects(const RectF& a, const RectF& b) {
    return a.x + kTolerance < b.x + b.w && b.x + kTolerance < a.x + a.w &&
           a.y + kTolerance < b.y + b.h && b.y + kTolerance < a.y + a.h;
}

bool covers(const RectF& outer, const RectF& inner, float slack = 1) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.w <= outer.x + outer.w + slack &&
           inner.y + inner.h <= outer.y + outer.h + slack;
}

bool within(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* o = object; o; o = o->parent()) {
        if (o == ancestor) {
            return true;
        }
    }
    return false;
}

std::string describe(const RectF& r) {
    std::ostringstream out;
    out << static_cast<int>(r.x) << "," << static_cast<int>(r.y) << " " << static_cast<int>(r.w)
        << "x" << static_cast<int>(r.h);
    return out.str();
}

std::string path(const GameObject* object) {
    return object ? object->name() : std::string("?");
}

// A plain surface drawn over all of its rectangle (part-filled bars count as see-through, as
// do pictures without a tone).
const ImageDraw* plainSurface(const DrawCommand& command) {
    const auto* image = std::get_if<ImageDraw>(&command.what);
    if (!image || !image->sprite.empty() ||
        (image->fillMethod != engine::render::FillMethod::None && image->fillAmount < 1)) {
        return nullptr;
    }
    return image;
}

// The colour a player sees under `point`, from the commands before `end`.
Color backdrop(const std::vector<DrawCommand>& commands, std::size_t end, engine::Vec2 point,
               const engine::ui::Readability& readability) {
    Color colour = readability.base.withAlpha(1);
    for (std::size_t i = 0; i < end; ++i) {
        const DrawCommand& c = commands[i];
        if (!c.rect.contains(point) || (c.clip && !c.clip->contains(point))) {
            continue;
        }
        if (const ImageDraw* surface = plainSurface(c)) {
            colour = engine::contrast::over(surface->color, colour);
        } else if (const auto* image = std::get_if<ImageDraw>(&c.what);
                   image && !image->sprite.empty() && readability.pictureTone) {
            if (const auto tone = readability.pictureTone(image->sprite)) {
                colour = engine::contrast::over(*tone * image->color, colour);
            }
        }
    }
    return colour;
}

struct Seen {
    std::size_t index;
    const GameObject* owner;
    RectF ink;
    std::string text;
};

struct Target {
    const GameObject* object;
    RectF rect;
    RectF shown; // the part a mask (a scroll view) lets through
};

std::string name(const Target& t) {
    return t.object ? t.object->name() : "an immediate-mode button";
}

RectF clipped(const RectF& r, const std::optional<RectF>& clip) {
    if (!clip) {
        return r;
    }
    const float x = std::max(r.x, clip->x);
    const float y = std::max(r.y, clip->y);
    const float right = std::min(r.x + r.w, clip->x + clip->w);
    const float bottom = std::min(r.y + r.h, clip->y + clip->h);
    return {x, y, std::max(0.0f, right - x), std::max(0.0f, bottom - y)};
}

// How far a scroll view lets its content travel, and the part of the screen it shows it in.
struct Scroller {
    const engine::ui::ScrollRect* scroll;
    RectF content;  // where the content lies now
    RectF viewport; // the view the content is kept within
    RectF shown;    // the part of the viewport the screen and the masks above let through
};

// Whether some position of the scroller's content brings `rect`, part of it, into the part of
// the screen its view shows: `whole` all of it, otherwise some of it. Along an axis it moves on,
// content longer than the view travels until its far edge meets the view's; shorter content sits
// at the view's start.
bool scrollsIntoView(const RectF& rect, const Scroller& s, bool whole) {
    const auto reach = [whole](float at, float length, float content, float contentLength,
                               float view, float viewLength, float shown, float shownLength,
                               bool moves) {
        const float offset = at - content;
        const float last = (moves ? view : content) + offset;
        const float first = (moves && contentLength > viewLength ? view + viewLength - contentLength
                                                                 : last - offset) +
                            offset;
        if (whole) {
            return first <= shown + shownLength - length + 1 && last >= shown - 1;
        }
        return first < shown + shownLength - kTolerance && last + length > shown + kTolerance;
    };
    const RectF& c = s.content;
    const RectF& v = s.viewport;
    return s.shown.w > 0 && s.shown.h > 0 &&
           reach(rect.x, rect.w, c.x, c.w, v.x, v.w, s.shown.x, s.shown.w, s.scroll->horizontal) &&
           reach(rect.y, rect.h, c.y, c.h, v.y, v.h, s.shown.y, s.shown.h, s.scroll->vertical);
}

// A text or a tap target, as the canvas lays it out.
struct Shown {
    const GameObject* object;
    RectF rect;
    RectF visible; // what the screen and the masks above let through
    std::string text;
};

// Where a player can bring what the canvas lays out: the scroll views that can move it, and the
// screens slid off whole (as large as the canvas) until they are called.
class Reach {
public:
    Reach(engine::Engine& engine, engine::ui::UiSystem& ui) {
        engine::ui::CanvasWalker(engine).walk(
            [&](const engine::ui::UiNode& node) { visit(ui, node); });
    }

    // Texts and tap targets laid out wholly outside what the screen and their masks show.
    const std::vector<Shown>& away() const { return away_; }

    // Whether the player can see `rect` of `object` (all of it with `whole`) where it is or by
    // scrolling; whatever lies in a screen slid away counts as seen.
    bool canSee(const GameObject& object, const RectF& rect, const RectF& visible,
                bool whole) const {
        if (whole ? covers(visible, rect) : intersects(rect, visible)) {
            return true;
        }
        for (const GameObject* o = &object; o; o = o->parent()) {
            if (slidAway_.contains(o)) {
                return true;
            }
        }
        for (const GameObject* o = object.parent(); o; o = o->parent()) {
            if (const auto s = scrollers_.find(o); s != scrollers_.end()) {
                return scrollsIntoView(rect, s->second, whole);
            }
        }
        return false;
    }

private:
    void visit(engine::ui::UiSystem& ui, const engine::ui::UiNode& node) {
        const RectF rect = node.placement.canvasRect();
        if (rect.w >= kCanvas.w - kTolerance && rect.h >= kCanvas.h - kTolerance &&
            !intersects(rect, kCanvas)) {
            slidAway_.insert(&node.object);
        }
        if (const engine::ui::ScrollRect* scroll = node.scroll) {
            const GameObject* content = scroll->content.get();
            const auto contentRect = content ? ui.screenRect(*content) : std::nullopt;
            const auto viewport = ui.screenRect(scroll->viewportObject());
            if (contentRect && viewport) {
                scrollers_[content] = {scroll, *contentRect, *viewport,
                                       clipped(clipped(*viewport, node.clip), kCanvas)};
            }
        }
        engine::render::DrawCommand drawn;
        if (!node.graphic || !node.drawsGraphic || !node.graphic->describe(node.alpha, drawn)) {
            return; // nothing shows
        }
        const auto* text = std::get_if<TextDraw>(&drawn.what);
        const auto* button = node.object.getComponent<engine::ui::Button>();
        const bool tapped = button && button->enabled() && button->interactable;
        const RectF visible = clipped(kCanvas, node.clip);
        if ((text ? text->color.a < 0.05f : !tapped) || rect.w <= 0 || rect.h <= 0 ||
            intersects(rect, visible)) {
            return;
        }
        away_.push_back({&node.object, rect, visible, text ? text->text : std::string()});
    }

    std::unordered_map<const GameObject*, Scroller> scrollers_; // by their content objects
    std::unordered_set<const GameObject*> slidAway_;
    std::vector<Shown> away_;
};

// A line as wide as the screen lets a text be, whose widest word would pass its box's sides at
// the size asked: it cannot be set larger.
bool fillsTheScreen(engine::render::TextRenderer& renderer, const TextDraw& text, const RectF& box,
                    const engine::render::TextLayout& laid, float asked, float outputScale) {
    const float widest = kCanvas.w - 2 * engine::ui::TextReflow::kScreenMargin;
    if (laid.lines.size() != 1 || box.w < widest - kTolerance) {
        return false;
    }
    TextDraw full = text;
    full.bestFit = false;
    full.fontSize = asked / outputScale;
    const engine::render::TextLayout atAsked =
        renderer.layout(full, box.w * outputScale, 1e5f, outputScale);
    return atAsked.brokeWords || static_cast<float>(atAsked.width) > box.w * outputScale;
}

// A text set smaller than asked by more than a pixel and a few percent, so that rounding to
// whole pixels does not count.
bool belowAsked(int pixelSize, float asked) {
    return static_cast<float>(pixelSize) < asked - std::max(1.0f, asked * 0.03f);
}

} // namespace

std::unordered_map<const GameObject*, int> LayoutAudit::plainSizes(float outputScale) {
    auto* ui = engine_.services().get<engine::ui::UiSystem>();
    const engine::ui::Readability asked = ui->readability();
    engine::ui::Readability plain = asked;
    plain.textScale = 1;
    // The plain layout is shorter: its scroll views would pull their content back. Where each
    // one was scrolled to is put back afterwards, so that the look leaves the screen as it was.
    std::vector<std::pair<engine::Ref<GameObject>, engine::Vec2>> scrolled;
    engine::ui::CanvasWalker(engine_).walk([&](const engine::ui::UiNode& node) {
        for (auto* scroll : node.object.getComponents<engine::ui::ScrollRect>()) {
            if (GameObject* content = scroll->content.get(); content && content->hasRect()) {
                scrolled.emplace_back(*content, content->rect().anchoredPosition);
            }
        }
    });
    ui->setReadability(plain);
    ui->layout();
    engine::render::DrawList list;
    std::vector<const GameObject*> owners;
    ui->collect(list, owners);
    std::unordered_map<const GameObject*, int> sizes;
    for (std::size_t i = 0; i < list.commands().size(); ++i) {
        const engine::render::DrawCommand& c = list.commands()[i];
        if (const auto* text = std::get_if<TextDraw>(&c.what)) {
            sizes[owners[i]] =
                text_.layout(*text, c.rect.w * outputScale, c.rect.h * outputScale, outputScale)
                    .pixelSize;
        }
    }
    ui->setReadability(asked);
    for (auto& [content, position] : scrolled) {
        if (content) {
            content->rect().anchoredPosition = position;
        }
    }
    ui->layout();
    return sizes;
}

std::vector<std::string> LayoutAudit::check(const std::string& screen, float outputScale,
                                            bool contrast, bool fullScale) {
    std::vector<std::string> problems;
    auto* ui = engine_.services().get<engine::ui::UiSystem>();
    if (!ui) {
        return {screen + ": no canvas"};
    }
    ui->layout();
    engine::ui::Readability readability = ui->readability();
    const auto* camera = engine::world::Camera::main(engine_);
    readability.base = camera ? camera->backgroundColor : Color::black();
    ui->setReadability(readability);
    const float textScale = readability.textScale;
    const std::unordered_map<const GameObject*, int> plain =
        fullScale && textScale > 1 ? plainSizes(outputScale)
                                   : std::unordered_map<const GameObject*, int>();
    engine::render::DrawList list;
    std::vector<const GameObject*> owners;
    ui->collect(list, owners);
    const auto& commands = list.commands();
    const auto problem = [&](const std::string& line) { problems.push_back(screen + ": " + line); };
    // Larger text has to reach its full size, whatever box it was given.
    const auto fullSize = [&](std::size_t i, const engine::render::TextLayout& laid) {
        const auto atPlain = plain.find(owners[i]);
        if (atPlain == plain.end()) {
            return;
        }
        const float asked = static_cast<float>(atPlain->second) * textScale;
        const auto& text = std::get<TextDraw>(commands[i].what);
        if (belowAsked(laid.pixelSize, asked) &&
            !fillsTheScreen(text_, text, commands[i].rect, laid, asked, outputScale)) {
            std::ostringstream out;
            out << "text \"" << text.text.substr(0, 40) << "\" (" << path(owners[i])
                << ") is set at " << laid.pixelSize << " px, below the " << asked << " px asked (x"
                << textScale << " of " << atPlain->second << ") in a box of "
                << describe(commands[i].rect);
            problem(out.str());
        }
    };

    // Tap targets a finger reaches: enabled buttons on top where they are.
    std::vector<Target> targets;
    engine::ui::CanvasWalker(engine_).walk([&](const engine::ui::UiNode& node) {
        const auto* button = node.object.getComponent<engine::ui::Button>();
        if (!button || !button->enabled() || !button->interactable || !node.graphic ||
            !node.graphic->raycastTarget || !node.raycastable) {
            return;
        }
        const RectF rect = node.placement.canvasRect();
        if (!intersects(rect, kCanvas)) {
            return; // slid away
        }
        // Reachable somewhere: its middle or near one of its corners.
        const float inX = std::min(rect.w / 2, 12.0f);
        const float inY = std::min(rect.h / 2, 12.0f);
        const engine::Vec2 points[] = {rect.centre(),
                                       {rect.x + inX, rect.y + inY},
                                       {rect.x + rect.w - inX, rect.y + inY},
                                       {rect.x + inX, rect.y + rect.h - inY},
                                       {rect.x + rect.w - inX, rect.y + rect.h - inY}};
        for (const engine::Vec2 p : points) {
            if (!kCanvas.contains(p)) {
                continue; // below the screen's edge (a screen that scrolls): no finger gets there
            }
            const GameObject* top = ui->hitTest(p);
            if (top && within(top, &node.object)) {
                targets.push_back({&node.object, rect, clipped(rect, node.clip)});
                return;
            }
        }
    });
    // Immediate-mode buttons: invisible areas over what the canvas draws for them.
    if (const auto* gui = engine_.services().get<engine::ui::Gui>()) {
        for (const engine::ui::Gui::Area& area : gui->shown()) {
            const GameObject* drawn = area.drawn.get();
            targets.push_back({drawn, area.rect, area.rect});
            const std::optional<RectF> look = drawn ? ui->screenRect(*drawn) : std::nullopt;
            if (look && !covers(area.rect, *look, kTolerance)) {
                problem("tap area " + describe(area.rect) + " of " + path(drawn) +
                        " leaves part of what shows it (" + describe(*look) + ") dead");
            }
        }
    }
    // Content laid out off the screen, out of the player's reach.
    const Reach reach(engine_, *ui);
    for (const Shown& away : reach.away()) {
        if (!reach.canSee(*away.object, away.rect, away.visible, false)) {
            problem((away.text.empty()
                         ? "tap target " + path(away.object)
                         : "text \"" + away.text.substr(0, 40) + "\" (" + path(away.object) + ")") +
                    " lies off the screen at " + describe(away.rect) +
                    ", where no scrolling brings it into view");
        }
    }
    targetsSeen_ += targets.size();
    for (const Target& t : targets) {
        if (t.object && !reach.canSee(*t.object, t.rect, kCanvas, true)) {
            problem("tap target " + name(t) + " is cut at the screen's edge: " + describe(t.rect));
        }
        if (t.rect.h < kMinTapHeight - 0.5f) {
            problem("tap target " + name(t) + " is " + std::to_string(static_cast<int>(t.rect.h)) +
                    " tall");
        }
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        for (std::size_t j = i + 1; j < targets.size(); ++j) {
            const Target& a = targets[i];
            const Target& b = targets[j];
            if (intersects(a.shown, b.shown) && !within(a.object, b.object) &&
                !within(b.object, a.object)) {
                problem("tap targets " + name(a) + " " + describe(a.rect) + " and " + name(b) +
                        " " + describe(b.rect) + " overlap");
            }
        }
    }

    // Texts a player sees: not wholly covered by a later surface, not scrolled out of view.
    std::vector<Seen> texts;
    std::vector<Seen> partlyShown;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const auto* text = std::get_if<TextDraw>(&commands[i].what);
        if (!text || text->color.a < 0.05f || text->text.empty()) {
            continue;
        }
        const RectF& rect = commands[i].rect;
        if (!intersects(rect, kCanvas)) {
            continue;
        }
        const bool partly = commands[i].clip && !covers(*commands[i].clip, rect);
        const RectF shown = partly ? clipped(rect, commands[i].clip) : rect;
        bool hidden = false;
        for (std::size_t j = i + 1; j < commands.size() && !hidden; ++j) {
            const auto* image = std::get_if<ImageDraw>(&commands[j].what);
            hidden = image && image->color.a >= 0.5f && covers(commands[j].rect, shown, 0) &&
                     (!commands[j].clip || covers(*commands[j].clip, shown, 0));
        }
        if (hidden) {
            continue;
        }
        const auto leftOfInk = [&](float width) {
            return text->hAlign == engine::render::HAlign::Left    ? rect.x
                   : text->hAlign == engine::render::HAlign::Right ? rect.x + rect.w - width
                                                                   : rect.centre().x - width / 2;
        };
        if (partly) {
            // Scrolled in part out of view: only what shows must read. The views scroll up and
            // down only, so lines passing a side are cut for good.
            partlyShown.push_back({i, owners[i], shown, text->text});
            const engine::render::TextLayout laid =
                text_.layout(*text, rect.w * outputScale, rect.h * outputScale, outputScale);
            fullSize(i, laid);
            const float width = static_cast<float>(laid.width) / outputScale;
            const float left = leftOfInk(width);
            const RectF& view = *commands[i].clip;
            if (left < view.x - 1 || left + width > view.x + view.w + 1) {
                problem("text \"" + text->text.substr(0, 40) + "\" (" + path(owners[i]) +
                        ") is cut at a side of its scroll view: " + describe(rect) + " in " +
                        describe(view));
            }
            continue;
        }
        const float boxW = rect.w * outputScale;
        const float boxH = rect.h * outputScale;
        const engine::render::TextLayout laid = text_.layout(*text, boxW, boxH, outputScale);
        fullSize(i, laid);
        const int margin =
            text->outline.a > 0 ? 2 * engine::render::outlineThickness(laid.pixelSize) : 0;
        const float width = static_cast<float>(laid.width + margin) / outputScale;
        const float height = static_cast<float>(laid.height + margin) / outputScale;
        const std::string quoted = "\"" + text->text.substr(0, 40) + "\" (" + path(owners[i]) + ")";
        const bool splitWord = laid.lines.size() > 1 && engine::ui::isShortChineseWord(text->text);
        if (width > rect.w + 1 || height > rect.h + 1 || laid.brokeWords || splitWord) {
            std::ostringstream out;
            out << "text " << quoted << " needs " << static_cast<int>(width) << "x"
                << static_cast<int>(height) << " at " << laid.pixelSize << " px in a box of "
                << describe(rect) << (laid.brokeWords ? ", words cut" : "")
                << (splitWord ? ", one word over two lines" : "");
            problem(out.str());
        }
        const float x = leftOfInk(width);
        const float y = text->vAlign == engine::render::VAlign::Top ? rect.y
                        : text->vAlign == engine::render::VAlign::Bottom
                            ? rect.y + rect.h - height
                            : rect.centre().y - height / 2;
        const RectF ink{x, y, width, height};
        if (!reach.canSee(*owners[i], ink, kCanvas, true)) {
            problem("text " + quoted + " is cut at the screen's edge: " + describe(ink));
        }
        texts.push_back({i, owners[i], ink, text->text});
    }
    textsSeen_ += texts.size();
    // A text on a card drawn over what was drawn before it (a notice over the screen) is judged
    // by what it lies on: what the card covers is out of sight.
    const auto onCardAfter = [&](const Seen& text, std::size_t after) {
        for (std::size_t j = after + 1; j < text.index; ++j) {
            const ImageDraw* card = plainSurface(commands[j]);
            if (card && card->color.a >= 0.9f &&
                covers(clipped(commands[j].rect, commands[j].clip), text.ink, 0)) {
                return true;
            }
        }
        return false;
    };
    const auto lastDrawn = [&](const Target& t) {
        std::optional<std::size_t> last;
        for (std::size_t i = 0; t.object && i < commands.size(); ++i) {
            if (owners[i] && within(owners[i], t.object)) {
                last = i;
            }
        }
        return last;
    };
    for (std::size_t a = 0; a < texts.size(); ++a) {
        for (std::size_t b = a + 1; b < texts.size(); ++b) {
            if (intersects(texts[a].ink, texts[b].ink) && !onCardAfter(texts[b], texts[a].index)) {
                problem("texts \"" + texts[a].text.substr(0, 30) + "\" (" + path(texts[a].owner) +
                        ") and \"" + texts[b].text.substr(0, 30) + "\" (" + path(texts[b].owner) +
                        ") overlap");
            }
        }
        for (const Target& t : targets) {
            const std::optional<std::size_t> last = lastDrawn(t);
            const bool onCard = last && *last < texts[a].index && onCardAfter(texts[a], *last);
            if (intersects(texts[a].ink, t.shown) && !within(texts[a].owner, t.object) && !onCard) {
                problem("text \"" + texts[a].text.substr(0, 30) + "\" (" + path(texts[a].owner) +
                        ") lies over the tap target " + name(t));
            }
        }
    }

    // Pixels are read at the smaller output only, where glyphs have the fewest to show.
    if (pixels_ && outputScale <= kPixelScale) {
        const PictureAudit::Drawn drawn{commands, owners, readability.base, outputScale};
        PictureAudit pictures(*pixels_, drawn, engine_.services().get<engine::ui::Gui>());
        std::vector<PictureAudit::ShownText> shown;
        for (const Seen& seen : texts) {
            shown.push_back({seen.index, seen.ink});
        }
        std::vector<std::string> found = pictures.coveredTexts(shown);
        if (contrast) {
            for (std::string& p : pictures.textsOnPictures(shown)) {
                found.push_back(std::move(p));
            }
            for (const Target& t : targets) {
                for (std::string& p :
                     t.object ? pictures.iconGlyphs(*t.object) : std::vector<std::string>()) {
                    found.push_back(std::move(p));
                }
            }
        }
        for (const std::string& p : found) {
            problem(p);
        }
    }
    if (!contrast) {
        return problems;
    }
    using engine::contrast::kStrongContrast;
    using engine::contrast::ratio;
    for (Seen& seen : partlyShown) {
        texts.push_back(std::move(seen));
    }
    for (const Seen& seen : texts) {
        const auto& text = std::get<TextDraw>(commands[seen.index].what);
        const Color ink = text.color.withAlpha(1);
        if (text.outline.a >= 0.9f && ratio(ink, text.outline.withAlpha(1)) >= kStrongContrast) {
            continue;
        }
        const Color behind = backdrop(
            commands, seen.index,
            clipped(commands[seen.index].rect, commands[seen.index].clip).centre(), readability);
        const float r = ratio(ink, behind);
        if (r < kStrongContrast) {
            std::ostringstream out;
            out << "text \"" << seen.text.substr(0, 30) << "\" (" << path(seen.owner)
                << ") reads at " << r << ":1";
            problem(out.str());
        }
    }
    for (const Target& t : targets) {
        std::size_t first = commands.size();
        for (std::size_t i = 0; i < commands.size(); ++i) {
            if (owners[i] == t.object) {
                first = i;
                break;
            }
        }
        if (first == commands.size()) {
            continue;
        }
        const auto* image = std::get_if<ImageDraw>(&commands[first].what);
        if (!image || (image->sprite.empty() && image->color.a < 0.05f)) {
            continue; // a text or an invisible hit area: its texts speak for it
        }
        // Where it shows: a control scrolled partly out of view is judged by its visible part.
        const Color behind =
            backdrop(commands, first, clipped(commands[first].rect, commands[first].clip).centre(),
                     readability);
        const Color edge = !image->sprite.empty() || !plainSurface(commands[first])
                               ? Color::clear()
                               : engine::contrast::over(image->color, behind);
        const float r = edge.a > 0 ? ratio(edge, behind) : 1;
        if (r < kStrongContrast) {
            std::ostringstream out;
            out << "control " << path(t.object) << " stands out at " << r << ":1";
            problem(out.str());
        }
    }
    return problems;
}

} // namespace apptest

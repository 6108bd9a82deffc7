#include "engine/ui/TextReflow.hpp"

#include "engine/ui/Graphic.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/ShortChineseWord.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextFlow.hpp"

#include <algorithm>
#include <cmath>
#include <variant>

namespace engine::ui {

namespace {

// Spacing a box keeps from the one above it when that one grows into the gap between them.
constexpr float kKeptGap = 16;
constexpr float kUnbounded = 1e5f;
// A line may set a little wider, or a line a little taller, at another window size than the
// one measured (hinting): the room made allows for it.
constexpr float kNarrower = 0.96f;
constexpr float kWider = 1.04f;
constexpr float kTaller = 1.04f;
constexpr std::size_t kCachedExtents = 4096;

bool stretchedY(const GameObject& object) {
    return !object.hasRect() || object.rect().anchorMin.y != object.rect().anchorMax.y;
}

bool stretchedX(const GameObject& object) {
    return !object.hasRect() || object.rect().anchorMin.x != object.rect().anchorMax.x;
}

// A child that only groups others over all of its parent, drawing nothing itself (a locked
// look over a card): what it holds flows with the parent's own children.
bool isLayer(const GameObject& object) {
    if (!object.hasRect()) {
        return false;
    }
    const RectTransform& r = object.rect();
    const bool fills = r.anchorMin.x == 0 && r.anchorMin.y == 0 && r.anchorMax.x == 1 &&
                       r.anchorMax.y == 1 && r.sizeDelta.x == 0 && r.sizeDelta.y == 0 &&
                       r.anchoredPosition.x == 0 && r.anchoredPosition.y == 0;
    const auto* graphic = object.getComponent<Graphic>();
    return fills && !(graphic && graphic->enabled()) && !object.getComponent<ScrollRect>() &&
           !object.getComponent<GridLayoutGroup>() && !object.getComponent<TextFlow>();
}

float ratio(float a, float b) {
    return b != 0 ? a / b : 1;
}

// A child's rectangle in its parent's own units, y up from the parent's bottom.
struct Box {
    float left, right, bottom, top;
    float middle() const { return (bottom + top) / 2; }
    float centre() const { return (left + right) / 2; }
    float width() const { return right - left; }
    float height() const { return top - bottom; }
};

// Without a button's press feedback, so that pressing a box does not move the others.
Box boxIn(const Placement& parent, const Placement& child, const GameObject& object) {
    const Vec2 pivot = object.hasRect() ? object.rect().pivot : Vec2{0.5f, 0.5f};
    const Vec2 pivotAt = child.min + Vec2::scale(pivot, child.size());
    const Vec2 size =
        Vec2::scale(child.localSize, Vec2::scale(parent.scale, object.transform().localScale.xy()));
    const Vec2 min = pivotAt - Vec2::scale(pivot, size);
    const float left = ratio(min.x - parent.min.x, parent.scale.x);
    const float bottom = ratio(min.y - parent.min.y, parent.scale.y);
    return {left, left + ratio(size.x, parent.scale.x), bottom,
            bottom + ratio(size.y, parent.scale.y)};
}

Vec2 childScale(const GameObject& child) {
    return child.transform().localScale.xy();
}

std::string keyOf(const render::TextDraw& t, Vec2 box) {
    std::string key = t.text;
    key += '\x1f';
    key += std::to_string(std::lround(t.fontSize * 16)) + ',' +
           std::to_string(std::lround(t.minSize * 16)) + ',' +
           std::to_string(std::lround(std::min(box.x, kUnbounded))) + ',' +
           std::to_string(std::lround(std::min(box.y, kUnbounded))) + ',' +
           std::to_string(std::lround(t.lineSpacing * 100)) + ',' + (t.bold ? 'b' : '-') +
           (t.wrap ? 'w' : '-') + (t.bestFit ? 'f' : '-') + (t.outline.a > 0 ? 'o' : '-');
    return key;
}

} // namespace

struct TextReflow::Flowing {
    GameObject* object;
    Box box;        // x as the rows leave it, y as built
    Vec2 growth;    // the child's own units
    Vec2 inParent;  // the same in the parent's units
    float shift;    // down, parent's units
    float moveX;    // right, parent's units
    float stacked;  // down, under the others of its row
    float spread;   // room its children need beside it, parent's units
    Hang hang;      // what its children need below it, parent's units
    int group = -1; // the boxes laid out in lines together, which do not push one another
    float width() const { return box.width() + inParent.x + spread; }
    float height() const { return box.height() + inParent.y + hang.built + hang.grown; }
};

void TextReflow::apply(Engine& engine, const std::vector<Ref<GameObject>>& roots, float textScale,
                       const std::unordered_set<const GameObject*>& scrollContents) {
    measure_ = engine.services().get<TextMeasure>();
    const bool active = std::isfinite(textScale) && textScale > 1.001f && measure_;
    if (!active && !applied_) {
        return;
    }
    applied_ = active;
    scale_ = textScale;
    scrollContents_ = &scrollContents;
    for (const Ref<GameObject>& root : roots) {
        if (!root) {
            continue;
        }
        clear(*root);
        float growth = 0;
        if (active) {
            if (const std::optional<Placement> base = placementOf(*root)) {
                plans_.clear();
                spreads_.clear();
                hangs_.clear();
                // The screen keeps its width; it grows downwards.
                growth = need(*root, *base).y;
                if (root->hasRect()) {
                    RectTransform& r = root->rect();
                    r.reflowSize.y = growth;
                    r.reflowOffset.y = -(1 - r.pivot.y) * growth * childScale(*root).y;
                }
                place(*root, {0, growth});
            }
        }
        const auto* flow = root->getComponent<TextFlow>();
        if (ScrollRect* scroll = flow ? flow->scroll.get() : nullptr) {
            // Not while it opens or closes (a popup grows from nothing): clamping a screen
            // that is still small would leave it scrolled part way once it is whole.
            const Vec2 size = childScale(*root);
            const bool steady = std::abs(size.x - 1) < 1e-3f && std::abs(size.y - 1) < 1e-3f;
            const bool tall = growth > 0.5f && steady;
            if (tall && !scroll->enabled()) {
                scroll->setEnabled(true);
                scroll->setVerticalNormalizedPosition(1); // from its top
            } else if (!tall && scroll->enabled()) {
                scroll->clampContent(); // back to the top, where the plain layout has it
                scroll->setEnabled(false);
            }
        }
    }
    plans_.clear();
    scrollContents_ = nullptr;
}

void TextReflow::clear(GameObject& object) {
    if (object.hasRect()) {
        object.rect().reflowSize = {};
        object.rect().reflowOffset = {};
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        clear(object.child(i));
    }
}

Vec2 TextReflow::need(GameObject& object, const Placement& base) {
    spreads_.erase(&object); // from a pass before, when a subtree is measured again
    hangs_.erase(&object);
    Vec2 own;
    if (const auto* text = object.getComponent<Text>(); text && text->enabled()) {
        // No wider than the screen: a word that would pass its sides is set smaller instead.
        const float screen =
            ratio(kCanvasWidth, base.scale.x) - 2 * ratio(kScreenMargin, base.scale.x);
        own = textNeed(*text, base.localSize, screen);
    }
    std::vector<Flowing> flowing;
    std::vector<Item> items;
    struct Spanning {
        std::size_t item;
        Box box;
    };
    std::vector<Spanning> stretched;
    // The children, and those of its layers (see isLayer) as if they were its own.
    std::vector<std::pair<GameObject*, Placement>> members;
    const auto gather = [&](const auto& self, GameObject& parent, const Placement& at) -> void {
        for (std::size_t i = 0; i < parent.childCount(); ++i) {
            GameObject& child = parent.child(i);
            if (!child.activeSelf()) {
                continue;
            }
            const Placement placed = placeChild(at, child);
            if (isLayer(child)) {
                items.push_back({&child, {}, {}, true});
                self(self, child, placed);
            } else {
                members.emplace_back(&child, placed);
            }
        }
    };
    gather(gather, object, base);
    for (const auto& [member, placed] : members) {
        GameObject& child = *member;
        Vec2 growth = need(child, placed);
        if (scrollContents_->contains(&child) && growth.x > 0.5f && !holdWrapped_) {
            // The content keeps its view's width, so what would widen it would be cut at the
            // sides: its wrapped texts take more lines instead.
            holdWrapped_ = true;
            growth = need(child, placed);
            holdWrapped_ = false;
        }
        const Vec2 scale = childScale(child);
        if (stretchedX(child) && !scrollContents_->contains(&child)) {
            own.x = std::max(own.x, growth.x);
        }
        if (scrollContents_->contains(&child)) {
            // Grows down inside its view, which keeps its size: scrolling shows the rest. Not
            // wider: the view would cut its sides.
            items.push_back({&child, {}, {0, growth.y}, false});
        } else if (stretchedY(child)) {
            own.y = std::max(own.y, growth.y);
            items.push_back({&child, {}, growth, true});
            stretched.push_back({items.size() - 1, boxIn(base, placed, child)});
        } else {
            flowing.push_back({&child, boxIn(base, placed, child), growth,
                               Vec2::scale(growth, scale), 0, 0, 0, spreadOf(child),
                               hangOf(child)});
        }
    }
    // Children wider than the object (a name under a flag) need room beside it, not a wider
    // object.
    // One inside it that would pass its sides widens it instead, keeping some margin.
    constexpr float kMostMargin = 24;
    const float width = base.localSize.x;
    for (const Flowing& f : flowing) {
        const bool inside = f.box.left >= -1 && f.box.right <= width + 1;
        const float wider = f.box.width() + f.inParent.x + f.spread;
        if (!stretchedX(*f.object) && inside && wider > width) {
            const float margin = std::min({f.box.left, width - f.box.right, kMostMargin});
            own.x = std::max(own.x, wider + 2 * std::max(margin, 0.0f) - width);
        }
    }
    float spread = 0;
    for (const Flowing& f : flowing) {
        if (!stretchedX(*f.object)) {
            const float wider = f.box.width() + f.inParent.x + f.spread;
            spread = std::max(spread, wider - std::max(width + own.x, f.box.width()));
        }
    }
    if (spread > 0) {
        spreads_[&object] = spread;
    }
    if (const auto* grid = object.getComponent<GridLayoutGroup>(); grid && grid->enabled()) {
        // Even rows and columns: every cell grows as the one that needs most.
        Vec2 most;
        for (const Flowing& f : flowing) {
            most = {std::max(most.x, f.inParent.x), std::max(most.y, f.inParent.y)};
        }
        for (Flowing& f : flowing) {
            f.growth = most; // cells keep their scale
            f.inParent = most;
        }
    }
    std::stable_sort(flowing.begin(), flowing.end(),
                     [](const Flowing& a, const Flowing& b) { return a.box.top > b.box.top; });
    spreadRows(flowing, base.localSize.x);
    float growth = own.y;
    for (std::size_t i = 0; i < flowing.size(); ++i) {
        Flowing& below = flowing[i];
        for (std::size_t j = 0; j < i; ++j) {
            const Flowing& above = flowing[j];
            const bool side =
                above.box.right <= below.box.left + 1 || below.box.right <= above.box.left + 1;
            const bool together = above.group >= 0 && above.group == below.group;
            if (side || together || above.box.middle() < below.box.top) {
                continue;
            }
            const float gap =
                std::max(0.0f, above.box.bottom - above.hang.built - below.box.top - kKeptGap);
            below.shift =
                std::max(below.shift, above.shift + above.inParent.y + above.hang.grown - gap);
        }
        below.shift += below.stacked;
        const float room = std::max(0.0f, below.box.bottom - below.hang.built - kKeptGap);
        growth = std::max(growth, below.shift + below.inParent.y + below.hang.grown - room);
        items.push_back({below.object, {below.moveX, below.shift}, below.growth, false});
    }
    // A box spanning down to the bottom (a list's view) gives up its top to what grew above it.
    for (const Spanning& span : stretched) {
        float push = 0;
        for (const Flowing& above : flowing) {
            const bool side =
                above.box.right <= span.box.left + 1 || span.box.right <= above.box.left + 1;
            if (side || above.box.middle() < span.box.top) {
                continue;
            }
            const float gap =
                std::max(0.0f, above.box.bottom - above.hang.built - span.box.top - kKeptGap);
            push = std::max(push, above.shift + above.inParent.y + above.hang.grown - gap);
        }
        items[span.item].shrink = std::min(push, span.box.height() / 2);
    }
    // What hangs below the object's bottom (names under a flag), as built and as grown.
    Hang hang;
    for (const Flowing& f : flowing) {
        const float lowest = f.box.bottom - f.hang.built;
        hang.built = std::max(hang.built, -lowest);
        hang.grown = std::max(hang.grown, -(lowest - f.shift - f.inParent.y - f.hang.grown) -
                                              std::max(growth, 0.0f));
    }
    hang.grown = std::max(0.0f, hang.grown - hang.built);
    if (hang.built > 0 || hang.grown > 0) {
        hangs_[&object] = hang;
    }
    plans_[&object] = std::move(items);
    return {std::max(own.x, 0.0f), std::max(growth, 0.0f)};
}

void TextReflow::spreadRows(std::vector<Flowing>& flowing, float parentWidth) {
    constexpr float kEdge = 20; // kept from the parent's sides
    const auto sideBySide = [](const Box& a, const Box& b) {
        const float shared = std::min(a.top, b.top) - std::max(a.bottom, b.bottom);
        return shared > 0.5f * std::min(a.height(), b.height()) &&
               (a.right <= b.left + 1 || b.right <= a.left + 1);
    };
    std::vector<bool> placed(flowing.size(), false);
    for (std::size_t i = 0; i < flowing.size(); ++i) {
        if (placed[i] || stretchedX(*flowing[i].object)) {
            continue;
        }
        std::vector<Flowing*> row{&flowing[i]};
        for (std::size_t j = i + 1; j < flowing.size(); ++j) {
            if (!placed[j] && !stretchedX(*flowing[j].object) &&
                std::all_of(row.begin(), row.end(), [&](const Flowing* in) {
                    return sideBySide(in->box, flowing[j].box);
                })) {
                row.push_back(&flowing[j]);
                placed[j] = true;
            }
        }
        if (std::none_of(row.begin(), row.end(),
                         [](const Flowing* f) { return f->inParent.x + f->spread > 0.5f; })) {
            continue;
        }
        std::sort(row.begin(), row.end(),
                  [](const Flowing* a, const Flowing* b) { return a->box.left < b->box.left; });
        float total = 0;
        std::vector<float> gaps;
        for (std::size_t k = 0; k < row.size(); ++k) {
            total += row[k]->width();
            if (k + 1 < row.size()) {
                gaps.push_back(std::max(0.0f, row[k + 1]->box.left - row[k]->box.right));
                total += gaps.back();
            }
        }
        const float centre = (row.front()->box.left + row.back()->box.right) / 2;
        const float room = parentWidth - 2 * kEdge;
        const auto clampedLeft = [&](float width) {
            return width > room
                       ? (parentWidth - width) / 2
                       : std::clamp(centre - width / 2, kEdge, parentWidth - kEdge - width);
        };
        const auto moveTo = [](Flowing& f, float left) {
            const float width = f.width();
            f.moveX = left + width / 2 - f.box.centre();
            f.box.left = left;
            f.box.right = left + width;
        };
        if (total <= room || row.size() == 1) {
            // Apart about the row's middle, the gaps kept.
            float left = clampedLeft(total);
            for (std::size_t k = 0; k < row.size(); ++k) {
                const float width = row[k]->width();
                moveTo(*row[k], left);
                left += width + (k < gaps.size() ? gaps[k] : 0);
            }
        } else {
            // No longer side by side: in lines of as many as fit, each about the row's middle,
            // one under another from the row's top. The rows of the same boxes under it (a
            // grid of flags) join it, in reading order, so that the lines fill up again.
            const Box& first = row.front()->box;
            for (std::size_t j = 0; j < flowing.size(); ++j) {
                Flowing& f = flowing[j];
                const bool alike = std::abs(f.box.width() - first.width()) < 1 &&
                                   std::abs(f.box.height() - first.height()) < 1 &&
                                   f.box.top < first.bottom && !stretchedX(*f.object);
                if (!placed[j] && j != i && alike) {
                    row.push_back(&f);
                    placed[j] = true;
                }
            }
            std::stable_sort(row.begin(), row.end(), [](const Flowing* a, const Flowing* b) {
                return a->box.top > b->box.top + 1 ||
                       (std::abs(a->box.top - b->box.top) <= 1 && a->box.left < b->box.left);
            });
            const float gap = gaps.empty() ? kKeptGap : *std::max_element(gaps.begin(), gaps.end());
            const float top = first.top;
            const int group = static_cast<int>(i);
            float down = 0;
            for (std::size_t from = 0; from < row.size();) {
                std::size_t end = from;
                float width = 0;
                while (end < row.size()) {
                    const float more = row[end]->width() + (end > from ? gap : 0);
                    if (end > from && width + more > room) {
                        break;
                    }
                    width += more;
                    ++end;
                }
                float left = clampedLeft(width);
                float tallest = 0;
                for (std::size_t k = from; k < end; ++k) {
                    const float itsWidth = row[k]->width();
                    moveTo(*row[k], left);
                    left += itsWidth + gap;
                    row[k]->stacked = row[k]->box.top - top + down;
                    row[k]->group = group;
                    tallest = std::max(tallest, row[k]->height());
                }
                down += tallest + kKeptGap;
                from = end;
            }
        }
    }
}

void TextReflow::place(GameObject& object, Vec2 growth) {
    const auto plan = plans_.find(&object);
    if (plan == plans_.end()) {
        return;
    }
    for (const Item& item : plan->second) {
        GameObject& child = *item.object;
        if (!child.hasRect()) {
            place(child, growth); // fills its parent
            continue;
        }
        RectTransform& r = child.rect();
        const Vec2 scale = childScale(child);
        Vec2 grows = item.growth;
        // Anchors give a child its part of the parent's growth; it adds what it lacks.
        const float followsX = growth.x * (r.anchorMax.x - r.anchorMin.x);
        r.reflowSize.x = std::max(0.0f, item.growth.x - followsX);
        grows.x = followsX + r.reflowSize.x;
        float movesDown = 0; // from where the parent's growth leaves it, parent's units
        float shrinks = 0;   // at its top
        if (item.stretched) {
            const float followsY = growth.y * (r.anchorMax.y - r.anchorMin.y);
            r.reflowSize.y = std::max(0.0f, item.growth.y - followsY);
            grows.y = followsY + r.reflowSize.y;
            shrinks = ratio(item.shrink, scale.y);
            r.reflowSize.y -= shrinks;
        } else {
            // Growing keeps the parent's top: what is anchored lower comes down with it.
            movesDown = item.move.y - growth.y * (1 - r.anchorMin.y);
            r.reflowSize.y = item.growth.y;
        }
        // Wider about its middle, taller below its top.
        r.reflowOffset.x = item.move.x - (0.5f - r.pivot.x) * r.reflowSize.x * scale.x;
        r.reflowOffset.y = -movesDown - (1 - r.pivot.y) * (r.reflowSize.y + shrinks) * scale.y -
                           r.pivot.y * shrinks * scale.y;
        place(child, grows);
    }
}

Vec2 TextReflow::textNeed(const Text& text, Vec2 box, float widest) {
    render::DrawCommand command;
    if (!text.describe(1, command)) {
        return {};
    }
    render::TextDraw draw = std::get<render::TextDraw>(std::move(command.what));
    const float plain = draw.bestFit ? measured(draw, box).fontSize : draw.fontSize;
    draw.fontSize = plain * scale_;
    draw.bestFit = false;
    float unbroken = holdWrapped_ && draw.wrap ? 0 : unbrokenWidth(draw, box.x);
    const float most = std::max(box.x, widest);
    if (unbroken * kWider + 2 > most) {
        // Its widest word fills the screen's width at the size it can have there (measured a
        // little smaller, so that hinting does not break the word for the height).
        const float fits = (most - 2) / kWider;
        draw.fontSize *= fits / unbroken * kNarrower;
        unbroken = fits;
    }
    const float wider = std::max(0.0f, unbroken * kWider + 2 - box.x);
    const float setIn = std::max(unbroken, (box.x + wider) * kNarrower - 2);
    const TextExtent full = measured(draw, {setIn, kUnbounded});
    return {wider, std::max(0.0f, full.size.y * kTaller + 2 - box.y)};
}

TextReflow::Hang TextReflow::hangOf(const GameObject& object) const {
    const auto found = hangs_.find(&object);
    return found == hangs_.end() ? Hang{} : found->second;
}

float TextReflow::spreadOf(const GameObject& object) const {
    const auto found = spreads_.find(&object);
    return found == spreads_.end() ? 0 : found->second;
}

float TextReflow::unbrokenWidth(const render::TextDraw& text, float boxWidth) {
    render::TextDraw line = text;
    line.wrap = false;
    if (!text.wrap || isShortChineseWord(text.text)) {
        return measured(line, {kUnbounded, kUnbounded}).size.x;
    }
    if (!measured(text, {boxWidth * kNarrower - 2, kUnbounded}).brokeWords) {
        return 0;
    }
    // The widest word decides.
    float widest = 0;
    std::size_t from = 0;
    while (from < text.text.size()) {
        const std::size_t end = std::min(text.text.find_first_of(" \n", from), text.text.size());
        if (end > from) {
            line.text = text.text.substr(from, end - from);
            widest = std::max(widest, measured(line, {kUnbounded, kUnbounded}).size.x);
        }
        from = end + 1;
    }
    return widest;
}

TextExtent TextReflow::measured(const render::TextDraw& text, Vec2 box) {
    const std::string key = keyOf(text, box);
    if (const auto found = cache_.find(key); found != cache_.end()) {
        return found->second;
    }
    if (cache_.size() >= kCachedExtents) {
        cache_.clear();
    }
    const TextExtent extent = measure_->extent(text, box);
    cache_.emplace(key, extent);
    return extent;
}

} // namespace engine::ui

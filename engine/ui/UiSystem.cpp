/*
 * Lays out the canvas, routes pointer input to the objects under it and turns graphics into draw
 * commands. layout() runs the text scale arrangers first, then grids, text reflow and scroll
 * clamping, because the later steps work on sizes the earlier ones set. The grids, scroll views
 * and flows are cached and searched for again when the engine's structure version changes. Hit
 * tests and screenRect() bring the layout up to date themselves, whereas collect() draws from
 * placements as they stand, so layout() has to come before it.
 */
#include "engine/ui/UiSystem.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasWalker.hpp"
#include "engine/ui/ContrastPass.hpp"
#include "engine/ui/ControlSigns.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Gui.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/TextFlow.hpp"
#include "engine/ui/TextScaleLayout.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <variant>
#include <vector>

namespace engine::ui {

namespace {

// Strict comparisons, so rectangles that only share an edge do not overlap: one ending at x = 10
// misses one starting there.
bool overlaps(const render::RectF& a, const render::RectF& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// An object counts as within itself. A null subtree matches nothing, so callers wanting the whole
// canvas test for null first.
bool within(const GameObject& object, const GameObject* subtree) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (o == subtree) {
            return true;
        }
    }
    return false;
}

} // namespace

void UiSystem::findLayoutParts() {
    grids_.clear();
    scrolls_.clear();
    flows_.clear();
    CanvasWalker::Options options;
    options.applyLayoutGroups = true;
    CanvasWalker(engine_).walk(
        [&](const UiNode& node) {
            if (node.grid) {
                grids_.push_back({Ref<GameObject>(node.object), Ref<GridLayoutGroup>(*node.grid)});
            }
            if (node.scroll) {
                scrolls_.emplace_back(node.scroll);
            }
            // The outermost only: a flow lays out everything under it.
            if (const auto* flow = node.object.getComponent<TextFlow>();
                flow && flow->enabled() &&
                std::none_of(flows_.begin(), flows_.end(), [&](const Ref<GameObject>& outer) {
                    return outer && within(node.object, outer.get());
                })) {
                // This relies on the walk reaching parents before children: an outer flow is
                // already listed when an inner one is tested.
                flows_.emplace_back(node.object);
            }
        },
        options);
}

// Enabling a layout again calls this again, hence the search for duplicates. Disabled layouts stay
// listed; layout() passes over them and drops the destroyed ones.
void UiSystem::follow(TextScaleLayout& layout) {
    for (const Ref<TextScaleLayout>& known : textScaleLayouts_) {
        if (known.get() == &layout) {
            return;
        }
    }
    textScaleLayouts_.emplace_back(layout);
}

void UiSystem::layout() {
    std::erase_if(textScaleLayouts_, [](const Ref<TextScaleLayout>& at) { return !at; });
    // By index: arranging may make a screen active that starts following.
    for (std::size_t i = 0; i < textScaleLayouts_.size(); ++i) {
        if (TextScaleLayout* at = textScaleLayouts_[i].get(); at && at->isActiveAndEnabled()) {
            at->follow(readability_.textScale);
        }
    }
    // Read after the arrangers have run, so that objects they add or remove are noticed in this
    // same pass.
    const std::uint64_t version = engine_.structureVersion();
    if (partsFoundAt_ != version) {
        // This walk applies the layout groups as it goes, so the grid loop below is needed only
        // when the cached parts are still good.
        findLayoutParts();
        partsFoundAt_ = version;
    } else {
        // In walk order, so an outer grid has sized what an inner one measures.
        for (const GridAt& at : grids_) {
            if (!at.object || !at.grid) {
                continue;
            }
            const GameObject* parent = at.object->parent();
            // A grid is given its parent's height in the parent's own units, or the canvas height
            // when there is no parent with a placement.
            const std::optional<Placement> above =
                parent ? placementOf(*parent) : std::optional<Placement>();
            at.grid->apply(*at.object, above ? above->localSize.y : kCanvasHeight);
        }
    }
    if (!flows_.empty()) {
        std::unordered_set<const GameObject*> contents;
        for (const Ref<ScrollRect>& scroll : scrolls_) {
            if (scroll && scroll->content) {
                contents.insert(scroll->content.get());
            }
        }
        reflow_.apply(engine_, flows_, readability_.textScale, contents);
    }
    // Clamping comes after the reflow because that can change how tall the content is. A view
    // under a drag is left alone until the drag ends.
    for (const Ref<ScrollRect>& scroll : scrolls_) {
        if (scroll && !scroll->dragging()) {
            scroll->clampContent();
        }
    }
}

void UiSystem::processPointer(const input::Input& input) {
    // Without a press under way or a pointer event there is nothing to route, and unless the
    // scene changed since the last layout, nothing to lay out either.
    if (!dispatcher_.pressing() && !input.pointerPressedThisFrame() && input.wheelDelta() == 0) {
        if (partsFoundAt_ != engine_.structureVersion()) {
            layout();
        }
        return;
    }
    // Laid out once here; the hit tests below then use hitTestLaidOut() and do not repeat the
    // work.
    layout();
    if (input.pointerPressedThisFrame() || input.pointerReleasedThisFrame()) {
        // A press and a release can fall in one frame, so each is tested at its own position, and
        // one that did not happen gives null.
        const auto hitAt = [&](bool happened, Vec2 at) {
            return happened ? hitTestLaidOut(at) : nullptr;
        };
        textFocus_.processPointer(input,
                                  hitAt(input.pointerPressedThisFrame(), input.pressPosition()),
                                  hitAt(input.pointerReleasedThisFrame(), input.releasePosition()));
    }
    dispatcher_.process(
        input, [this](Vec2 p) { return hitTestLaidOut(p); },
        static_cast<float>(engine_.time().unscaledDeltaTime));
}

void UiSystem::collect(render::DrawList& list) {
    collectWithin(list, nullptr, nullptr);
}

void UiSystem::collect(render::DrawList& list, const GameObject& subtree) {
    collectWithin(list, &subtree, nullptr);
}

void UiSystem::collect(render::DrawList& list, std::vector<const GameObject*>& owners) {
    // Keeps owners index for index with the list; commands already there before this call have no
    // known owner.
    owners.assign(list.size(), nullptr);
    collectWithin(list, nullptr, &owners);
}

void UiSystem::setReadability(const Readability& readability) {
    readability_ = readability;
    const float scale = readability.textScale;
    // A scale of 3 becomes 2 and 0.5 becomes 1. NaN would slip through the clamp, since its
    // comparisons are all false, so anything not finite falls back to 1.
    readability_.textScale = std::isfinite(scale) ? std::clamp(scale, 1.0f, 2.0f) : 1.0f;
}

void UiSystem::collectWithin(render::DrawList& list, const GameObject* subtree,
                             std::vector<const GameObject*>* owners) {
    std::optional<ContrastPass> contrast;
    if (readability_.highContrast) {
        contrast.emplace(list, readability_);
    }
    const float textScale = readability_.textScale;
    // What shows an immediate-mode button is a control as much as a canvas button is.
    ControlSigns signs(engine_.services().get<Gui>());
    CanvasWalker(engine_).walk([&](const UiNode& node) {
        if (!node.drawsGraphic || !node.graphic || (subtree && !within(node.object, subtree))) {
            return;
        }
        const render::RectF rect = node.placement.canvasRect();
        const float rotation = -node.placement.rotation; // draw commands turn clockwise
        // The rectangle is the unrotated one, so it can rule a graphic out only when there is no
        // rotation; turned graphics go on to be drawn with their clip.
        if (node.clip && rotation == 0 && !overlaps(*node.clip, rect)) {
            return;
        }
        render::DrawCommand command{node.layer, rect, rotation, node.clip, {}};
        if (node.graphic->describe(node.alpha, command)) {
            // Corners and type are in the object's own units: they grow and shrink with its
            // scale, so a disc stays round while it pulses and a popup's text keeps its lines
            // while the popup opens.
            const float scale = std::min(node.placement.scale.x, node.placement.scale.y);
            if (auto* image = std::get_if<render::ImageDraw>(&command.what)) {
                image->cornerRadius *= scale;
            } else if (auto* text = std::get_if<render::TextDraw>(&command.what)) {
                if (scale != 1) {
                    // In steps, so that an animation does not render its text at every size.
                    const float stepped = std::max(std::round(scale * 32) / 32, 1.0f / 32);
                    // Steps of 1/32: a scale of 0.51 gives 16.32, rounds to 16 and becomes 0.5.
                    // The lower bound keeps a nearly vanished object from rounding to a font size
                    // of zero.
                    text->fontSize *= stepped;
                    text->minSize *= stepped;
                }
                if (textScale != 1) {
                    // Larger where its box has room, never smaller than it was made.
                    if (!text->bestFit) {
                        text->bestFit = true;
                        // Taken before the size is multiplied: 20 at a text scale of 1.5 may then
                        // fit anywhere from 20 to 30. Text that already had best fit keeps its own
                        // minimum and only its upper limit rises.
                        text->minSize = text->fontSize;
                    }
                    text->fontSize *= textScale;
                }
            }
            if (contrast) {
                const bool control = signs.isControl(node.object);
                contrast->add(std::move(command), control, signs.isSign(node.object));
            } else {
                list.add(std::move(command));
            }
            if (owners) {
                // Only the entries added since the last resize get this object, however many
                // commands the graphic led to: a list going from 5 to 7 fills owners 5 and 6.
                owners->resize(list.size(), &node.object);
            }
        }
    });
}

GameObject* UiSystem::hitTest(Vec2 canvasPoint) {
    layout();
    return hitTestLaidOut(canvasPoint);
}

// Expects a current layout. The walk goes through to the end and the last match wins; graphics
// that are not raycast targets are passed over, leaving what lies beneath them hittable.
GameObject* UiSystem::hitTestLaidOut(Vec2 canvasPoint) const {
    GameObject* top = nullptr;
    CanvasWalker::Options options;
    options.focus = canvasPoint;
    CanvasWalker(engine_).walk(
        [&](const UiNode& node) {
            if (node.graphic && node.graphic->raycastTarget && node.raycastable &&
                (!node.clip || node.clip->contains(canvasPoint)) &&
                node.placement.canvasRect().contains(canvasPoint)) {
                top = &node.object; // drawn later, so on top
            }
        },
        options);
    return top;
}

std::optional<render::RectF> UiSystem::screenRect(const GameObject& object) {
    if (!object.activeInHierarchy()) {
        return std::nullopt;
    }
    // Grids and reflow can move or resize the object, so its placement is read only after they
    // have run.
    layout();
    auto placement = placementOf(object);
    if (!placement) {
        return std::nullopt;
    }
    return placement->canvasRect();
}

} // namespace engine::ui

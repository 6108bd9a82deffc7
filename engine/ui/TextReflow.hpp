#pragma once

#include "engine/Engine.hpp"
#include "engine/ui/Placement.hpp"
#include "engine/ui/TextMeasure.hpp"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine::ui {

class Text;

// Larger text with the layouts reflowing, for the subtrees marked with TextFlow. Each text gets
// the room it needs at its plain size (best fit applied) times the text scale: wider where a
// word (or a line that must not wrap, or a short Chinese label) would not fit, then as tall as
// its lines are at that width. A box holding a text that fills it grows with it. Boxes side by
// side in a parent that widen move apart about the row's middle, or stand one under another
// when the row no longer fits the parent; of the boxes placed one under another, the ones below
// move down by what the ones above grew beyond the gap between them, and the parent grows by
// what then passes its bottom. A grid's cells grow alike, so its rows stay even; a scroll view's
// content grows inside it without growing the view. All of it goes into each rect transform's
// reflow fields, so the builders' own values are untouched and the plain layout comes back as
// it was at text scale 1.
class TextReflow {
public:
    // Canvas units a text widened for larger text keeps from each side of the screen; a word
    // that would need more is set smaller, as large as the screen's width then allows.
    static constexpr float kScreenMargin = 24;

    // `scrollContents`: the content objects of the enabled scroll views.
    void apply(Engine& engine, const std::vector<Ref<GameObject>>& roots, float textScale,
               const std::unordered_set<const GameObject*>& scrollContents);

private:
    struct Item {
        GameObject* object;
        Vec2 move;   // how far it moves (x right, y down), own units of the parent
        Vec2 growth; // how much wider and taller it grows, its own units
        bool stretched;
        float shrink = 0; // how much of its top it gives up, parent's units
    };
    struct Hang {
        float built = 0;
        float grown = 0; // more than built
    };
    struct Flowing;
    Vec2 need(GameObject& object, const Placement& base);
    void place(GameObject& object, Vec2 growth);
    static void spreadRows(std::vector<Flowing>& flowing, float parentWidth);
    Vec2 textNeed(const Text& text, Vec2 box, float widest);
    float unbrokenWidth(const render::TextDraw& text, float boxWidth);
    float spreadOf(const GameObject& object) const;
    Hang hangOf(const GameObject& object) const;
    TextExtent measured(const render::TextDraw& text, Vec2 box);
    void clear(GameObject& object);

    TextMeasure* measure_ = nullptr;
    float scale_ = 1;
    const std::unordered_set<const GameObject*>* scrollContents_ = nullptr;
    std::unordered_map<const GameObject*, std::vector<Item>> plans_;
    std::unordered_map<const GameObject*, float> spreads_;
    std::unordered_map<const GameObject*, Hang> hangs_;
    std::unordered_map<std::string, TextExtent> cache_;
    bool applied_ = false;
    bool holdWrapped_ = false; // wrapped texts keep their width
};

} // namespace engine::ui

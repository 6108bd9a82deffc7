/*
 * Makes the labels, values and foot buttons of a group sheet and lays them out downwards from its
 * top. Labels, values and stacked rows all go through `placed`, so they share one way of
 * measuring: distance from the parent's top, and x from its middle. `stack` later places existing
 * parts anew for a text scale.
 */
#include "party/scene/GroupSheetParts.hpp"

#include "engine/ui/RectShape.hpp"
#include "party/scene/PartyStyle.hpp"

namespace party::scene::groupsheet {

using engine::GameObject;
using engine::ui::shape;
namespace w = widgets;

GameObject& placed(GameObject& o, float fromTop, engine::Vec2 size, float x) {
    // Anchor and pivot are both at the top middle, so a part that grows keeps its top edge and
    // extends downwards. y points up, hence the minus.
    shape(o).at({0.5f, 1}, {x, -fromTop}, size).pivot({0.5f, 1});
    return o;
}

GameObject& label(Context& c, const std::string& name, GameObject& parent, const char* text,
                  float fromTop, const w::TextStyle& look, engine::Vec2 size) {
    return placed(w::localisedText(c.engine, name, parent, c.text(text), look).gameObject(),
                  fromTop, size);
}

GameObject& value(Context& c, const std::string& name, GameObject& parent, float fromTop,
                  engine::Vec2 size, const w::TextStyle& look, float x) {
    return placed(w::text(c.engine, name, parent, "", look).gameObject(), fromTop, size, x);
}

GameObject& footButton(Context& c, const std::string& name, GameObject& parent, const char* text,
                       bool main, const char* icon) {
    w::ButtonLook look{
        .fill = main ? style::kAccent : style::kSoft,
        .label = {main ? 56.0f : 48.0f, main ? style::kAccentInk : style::kSoftInk, true},
        .radius = main ? 80.0f : 65.0f,
        .icon = icon,
        .iconTint = main ? style::kAccentInk : style::kSoftInk,
        .iconSize = 64,
        .iconAfter = true};
    GameObject& b = w::labelledButton(c.engine, name, parent, c.text(text), look, c.click);
    if (main) {
        // Anchor and pivot share a corner, so the position is the margin from it. The buttons
        // differ in height but their middles line up: 50 + 80 and 60 + 70 are both 130.
        shape(b).anchor({1, 0}).pivot({1, 0}).size(540, 160).position(-44, 50);
    } else {
        shape(b).anchor({0, 0}).pivot({0, 0}).size(370, 140).position(44, 60);
    }
    return b;
}

float stack(const std::vector<StackRow>& rows, float scale, std::optional<float> from) {
    const bool larger = scale > 1;
    // Without `from` there must be at least one row.
    float top = from ? *from : rows.front().top;
    for (const StackRow& row : rows) {
        // `heightAt` wins over `wraps`, and `wraps` over `fixed`. Wrapping text grows by the
        // square because its lines get taller and fewer words fit on each. At scale 1.5 a height
        // of 100 becomes 225 when wrapping, 100 when fixed and 150 otherwise.
        const float grown = !larger        ? row.height
                            : row.heightAt ? row.heightAt(scale)
                                           : row.height * (row.wraps   ? scale * scale
                                                           : row.fixed ? 1
                                                                       : scale);
        for (const auto& [part, x, width] : row.parts) {
            placed(*part, top, {width, grown}, x);
        }
        // Gaps do not scale: from 100, a plain row of height 60 and gap 20 at scale 1.5 puts the
        // next one at 210.
        top += grown + row.gap;
    }
    return top;
}

StackRow::Part whole(GameObject& o) {
    // These are the offset from the middle and the width only while the part is anchored at the
    // middle horizontally, as `placed` leaves it.
    return {o, o.rect().anchoredPosition.x, o.rect().sizeDelta.x};
}

} // namespace party::scene::groupsheet

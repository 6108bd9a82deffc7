/*
 * Lays out the ranking panel in one of two ways depending on the text scale. arrangePanel finds
 * the scrolling view and its list by names derived from the panel's, has arrangeRow place each
 * row, then sizes the list and switches scrolling on or off. Positions come from the constants and
 * the scale, not from the current layout, so it can run again after a scale change.
 */
#include "ballgame/scene/RankingLayout.hpp"

#include "ballgame/scene/MenuParts.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/ScrollRect.hpp"

#include <string>

namespace ballgame::rankinglayout {
namespace {

using engine::GameObject;
using engine::ui::shape;

constexpr float kHeader = 0.13f * 1920;
constexpr float kRowWidth = 0.9f * 1080;
constexpr float kPad = 16;
constexpr float kName = 60;
constexpr float kGap = 8;
constexpr float kFigures = 70;
constexpr float kBar = 24;
constexpr float kRowGap = 20;
constexpr float kListTop = 24;

// Padding, name, gap and figures add up to 170 at scale 1, and to 255 at 1.5.
float rowHeight(float k) {
    return (2 * kPad + kName + kGap + kFigures) * k;
}

// Children are found by the row's own name plus a suffix. If one of the five is missing, the row
// is left untouched instead of half arranged.
void arrangeRow(GameObject& row, std::size_t i, float k) {
    const std::string& n = row.name();
    GameObject* name = row.findChild(n + "Nombre");
    GameObject* levels = row.findChild(n + "Niveles");
    GameObject* stars = row.findChild(n + "Estrellas");
    GameObject* best = row.findChild(n + "Record");
    GameObject* medal = row.findChild(n + "Leyenda");
    if (!name || !levels || !stars || !best || !medal) {
        return;
    }
    if (k <= 1) {
        // Plain rows step by 0.092 of the height and are 0.08 tall, so the third one (i = 2)
        // starts at 0.334.
        menuparts::place(row, 0.05f, 0.15f + 0.092f * static_cast<float>(i), 0.9f, 0.08f);
        shape(*name).anchors({0, 0.5f}, {0.45f, 1}).pivot({0, 1}).size(0, 0).position(36, 0);
        shape(*levels).anchors({0.04f, 0.2f}, {0.29f, 0.4f}).size(0, 0).position(0, 0);
        shape(*stars).anchors({0.34f, 0.2f}, {0.59f, 0.4f}).size(0, 0).position(0, 0);
        shape(*best).anchors({0.62f, 0}, {1, 1}).size(-36, 0).position(-18, 0);
        shape(*medal).anchors({0.62f, 0}, {0.72f, 1}).size(0, 0).position(0, 0);
        return;
    }
    // At scale 1.5 the second row starts at 24 + (255 + 30) = 309.
    const float top = kListTop + static_cast<float>(i) * (rowHeight(k) + kRowGap * k);
    shape(row).anchor({0.5f, 1}).pivot({0.5f, 1}).size(kRowWidth, rowHeight(k)).position(0, -top);
    shape(*name).anchors({0, 1}, {1, 1}).pivot({0, 1}).size(-72, kName * k).position(36, -kPad * k);
    // The bars, the medal and the score share the row's lower line.
    const float low = kPad * k;
    const float figures = kFigures * k;
    const float bar = kBar * k;
    // All four share one height, low + figures / 2, so the thin bars line up with the middle of
    // the taller medal and score.
    shape(*levels).anchors({0.04f, 0}, {0.29f, 0}).size(0, bar).position(0, low + figures / 2);
    shape(*stars).anchors({0.34f, 0}, {0.59f, 0}).size(0, bar).position(0, low + figures / 2);
    shape(*medal).anchors({0.62f, 0}, {0.72f, 0}).size(0, figures).position(0, low + figures / 2);
    shape(*best).anchors({0.72f, 0}, {1, 0}).size(-36, figures).position(-18, low + figures / 2);
}

} // namespace

void arrangePanel(GameObject& panel, float k) {
    GameObject* view = panel.findChild(panel.name() + "Vista");
    GameObject* list = view ? view->findChild(panel.name() + "Lista") : nullptr;
    auto* scroll = view ? view->getComponent<engine::ui::ScrollRect>() : nullptr;
    if (!list || !scroll) {
        return;
    }
    for (std::size_t i = 0; i < list->childCount(); ++i) {
        arrangeRow(list->child(i), i, k);
    }
    scroll->setEnabled(k > 1);
    shape(*list).anchors({0, 1}, {1, 1}).pivot({0.5f, 1});
    if (k <= 1) {
        // Plain, the rows fit under the header: the view neither clips nor scrolls.
        engine::ui::stretch(*view);
        shape(*list).size(0, 1920).position(0, 0);
        return;
    }
    // Where the list is scrolled to stays the player's: laying out again keeps it.
    engine::ui::stretch(*view, {0, kHeader, 0, 0});
    const auto rows = static_cast<float>(list->childCount());
    // Seven rows at scale 1.5 give 48 + 1785 + 180 = 2013, which is 24 below the last row's end at
    // 1989.
    shape(*list).size(0, 2 * kListTop + rows * rowHeight(k) + (rows - 1) * kRowGap * k);
}

} // namespace ballgame::rankinglayout

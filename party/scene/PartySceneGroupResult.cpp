/*
 * Builds the result view of a group round inside the card: the question, the group's figure, bar
 * and names, the game's figure and bar, the majority badge and the two buttons. buildGroupResult
 * places the parts for plain text size and stores those the round needs in GroupRoundPlay. It then
 * describes the same parts as a list of StackRow entries, from which arrangeResult lays them out
 * again for the current text scale. The two sets of positions have to agree.
 */
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/TextScaleLayout.hpp"
#include "party/GroupRound.hpp"
#include "party/GroupRoundPlay.hpp"
#include "party/GroupSummaryRow.hpp"
#include "party/scene/GroupSheetParts.hpp"
#include "party/scene/PartyGlyphs.hpp"
#include "party/scene/PartySceneParts.hpp"
#include "party/scene/PartyStyle.hpp"
#include "party/scene/PartyWidgets.hpp"
#include "shell/ShareScript.hpp"

#include <utility>
#include <vector>

namespace party::scene {

namespace {

using engine::GameObject;
using engine::ui::shape;
using engine::ui::TextAlignment;
using namespace groupsheet;
namespace w = widgets;

GameObject& bar(Context& c, const std::string& name, GameObject& parent, float fromTop,
                engine::Color fill, float height) {
    // The holder carries the place and the bar is stretched over it. progressBar returns the inner
    // filled part, so the bar itself is found by name, and a caller who needs the holder goes up
    // two parents from the returned object.
    GameObject& holder = engine::ui::createUiObject(c.engine, name + "Holder", parent);
    placed(holder, fromTop, {kInner, height});
    GameObject& filled = w::progressBar(c.engine, name, holder, style::kSoft, fill, height);
    engine::ui::stretch(*holder.findChild(name));
    return filled;
}

// A figure with its words beside it, meeting at the middle: "2/3 | said yes".
GameObject& figure(Context& c, const std::string& name, GameObject& parent, float fromTop,
                   float size, engine::Color colour) {
    constexpr float kGap = 28;
    // Each half is kInner / 2 - 28 wide and its centre is shifted by kInner / 4 + 14. The inner
    // edges therefore stop 28 from the middle on either side, and the outer ones fall exactly on
    // the edges of kInner.
    GameObject& number =
        value(c, name, parent, fromTop, {kInner / 2 - kGap, size * 1.15f},
              {size, colour, true, TextAlignment::MiddleRight}, -kInner / 4 - kGap / 2);
    engine::ui::Text& words =
        w::localisedText(c.engine, name + "Words", parent, c.text("peopleSaidYes"),
                         {56, style::kInk, true, TextAlignment::MiddleLeft});
    placed(words.gameObject(), fromTop, {kInner / 2 - kGap, size * 1.15f}, kInner / 4 + kGap / 2);
    return number;
}

// With larger text the result's parts grow one under another (a text that wraps at its width
// grows by the square of the scale) and scroll above the buttons, which stand one over the other
// at the card's full width.
void arrangeResult(GameObject& view, GameObject& content, const std::vector<StackRow>& rows,
                   GameObject& end, GameObject& next) {
    engine::Ref<GameObject> scroll = *content.parent();
    engine::Ref<GameObject> holder = content;
    engine::Ref<GameObject> buttons[] = {end, next};
    // Copied before the first layout. Each call puts these rectangles back before it changes
    // anything, so a return to plain size restores the buttons as they were made.
    const engine::RectTransform made[] = {end.rect(), next.rect()};
    engine::ui::followTextScale(view, [=](float scale) {
        const bool larger = scale > 1;
        // stack places the rows and returns the height they take, which becomes the height of the
        // scrolled content.
        shape(*holder).topBand(stack(rows, scale));
        for (std::size_t i = 0; i < 2; ++i) {
            buttons[i]->rect() = made[i];
        }
        // The end button covers 40 to 180 from the bottom and the next button 200 to 360, so the
        // scroll area's bottom inset of 380 leaves 20 above them.
        if (larger) {
            shape(*buttons[0]).at({0.5f, 0}, {0, 40}, {920, 140}).pivot({0.5f, 0});
            shape(*buttons[1]).at({0.5f, 0}, {0, 200}, {920, 160}).pivot({0.5f, 0});
        }
        engine::ui::stretch(*scroll, {0, 0, 0, larger ? 380.0f : 0});
    });
}

} // namespace

void buildGroupResult(Context& c, GameObject& card, GroupRoundPlay& round) {
    GameObject& view = engine::ui::createUiObject(c.engine, "GroupResult", card);
    engine::ui::stretch(view);
    round.vistaResultado = view;
    GameObject& scroll = engine::ui::createUiObject(c.engine, "GroupResultScroll", view);
    scroll.addComponent<engine::ui::Image>(engine::Color::clear());
    GameObject& content = engine::ui::createUiObject(c.engine, "GroupResultContent", scroll);
    scroll.addComponent<engine::ui::ScrollRect>().content = content;
    round.desplazamientoResultado = scroll;

    round.preguntaResultado =
        value(c, "GroupResultQuestion", content, 40, {kInner, 190}, {46, style::kMuted, true});
    w::TextStyle section{38, style::kSoftInk, true, TextAlignment::MiddleLeft};
    GameObject& groupSection = label(c, "GroupSection", content, "groupTheGroup", 250, section);
    round.cifraGrupo = figure(c, "GroupFigure", content, 312, 150, style::kInk);
    round.barraGrupo = bar(c, "GroupBar", content, 490, style::kYes, 56);
    round.nombresSi = value(c, "GroupNamesYes", content, 566, {kInner, 110},
                            {42, style::kInk, false, TextAlignment::UpperLeft});
    GameObject& gameSection = label(c, "GameSection", content, "groupTheGame", 712, section);
    round.cifraJuego = figure(c, "GameFigure", content, 774, 110, style::kRare);
    round.barraJuego = bar(c, "GameBar", content, 905, c.content.scene.majorityBar, 40);
    GameObject& badge = w::panel(c.engine, "GroupMajorityBadge", content, style::kMatch, 55);
    placed(badge, 990, {kInner, 150});
    GameObject& icon = w::picture(c.engine, "GroupMajorityIcon", badge, "match");
    shape(icon).at({0, 0.5f}, {30, 0}, {86, 86}).pivot({0, 0.5f});
    engine::ui::Text& majority =
        w::text(c.engine, "GroupMajority", badge, "", {44, style::kWhite, true});
    // The icon ends at 30 + 86 = 116, so the text starts 20 after it.
    shape(majority.gameObject()).stretch({136, 10, 40, 10});
    round.mayoria = majority.gameObject();
    GameObject& end = footButton(c, "GroupEndButton", view, "groupEnd", false);
    w::onClick(end, round, &GroupRoundPlay::Termina);
    GameObject& next = footButton(c, "GroupNextButton", view, "next", true, "next");
    w::onClick(next, round, &GroupRoundPlay::Siguiente);
    round.botonSiguiente = next;

    // Pairs a number with the words that figure named after it, so that both move as one row. It
    // relies on the "Words" suffix used there.
    const auto besideIt = [&](GameObject& number) {
        GameObject& words = *content.findChild(number.name() + "Words");
        return std::vector<StackRow::Part>{whole(number), whole(words)};
    };
    // The same 1.15 as in figure: if one changes, the other must follow, or the row's height no
    // longer fits its texts.
    const float groupFigure = 150 * 1.15f;
    const float gameFigure = 110 * 1.15f;
    // The first three numbers are a row's top, its height and the gap below, and they must add up
    // to the next row's top: 40 + 190 + 20 = 250, then 250 + 60 + 2 = 312. The figure's row takes
    // 172.5 and leaves 5.5 before the bar at 490. Moving a part above means changing its row here
    // and the gap before it.
    const std::vector<StackRow> rows = {
        {{whole(*round.preguntaResultado)}, 40, 190, 20, true},
        {{whole(groupSection)}, 250, 60, 2},
        {besideIt(*round.cifraGrupo), 312, groupFigure, 490 - 312 - groupFigure},
        {{whole(*round.barraGrupo->parent()->parent())}, 490, 56, 20, false, true},
        {{whole(*round.nombresSi)}, 566, 110, 36, true},
        {{whole(gameSection)}, 712, 60, 2},
        {besideIt(*round.cifraJuego), 774, gameFigure, 905 - 774 - gameFigure},
        {{whole(*round.barraJuego->parent()->parent())}, 905, 40, 45, false, true},
        {{whole(badge)}, 990, 150, 0, true},
    };
    arrangeResult(view, content, rows, end, next);
}

} // namespace party::scene

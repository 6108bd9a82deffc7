/*
 * Builds the summary of a group round and lays it out again as the text scale changes.
 * buildGroupSummary creates a scrolling sheet with a title band, the most divisive question, a row
 * per possible player and the game's name, then puts the share and another-category buttons
 * outside that sheet. On the way it stores objects in GroupRoundPlay and gathers those to be moved
 * in SummaryParts. arrangeSummary has to come last, because it records the rectangles set so far
 * and its callback starts from those copies before choosing the normal or the enlarged layout.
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

constexpr float kRowHeight = 60;

// Makes one player's row with empty texts and hands its three parts to the GroupSummaryRow
// component. The child names repeat from row to row, so arrangeSummary looks them up inside each
// row and relies on these exact names.
GameObject& summaryRow(Context& c, GameObject& list, std::size_t index) {
    GameObject& row =
        engine::ui::createUiObject(c.engine, "GroupRow" + std::to_string(index), list);
    auto& parts = row.addComponent<GroupSummaryRow>();
    engine::ui::Text& name = w::text(c.engine, "GroupRowName", row, "",
                                     {42, style::kInk, true, TextAlignment::MiddleLeft});
    shape(name.gameObject()).at({0, 0.5f}, {0, 0}, {300, kRowHeight}).pivot({0, 0.5f});
    parts.nombre = name.gameObject();
    GameObject& holder = engine::ui::createUiObject(c.engine, "GroupRowBarHolder", row);
    shape(holder).at({0, 0.5f}, {320, 0}, {300, 30}).pivot({0, 0.5f});
    parts.barra = w::progressBar(c.engine, "GroupRowBar", holder, style::kSoft, style::kRare, 30);
    // The result of progressBar went to barra, so the bar itself is found by the name it was
    // created with and stretched to fill the holder.
    engine::ui::stretch(*holder.findChild("GroupRowBar"));
    engine::ui::Text& rate = w::text(c.engine, "GroupRowRate", row, "",
                                     {42, style::kRare, true, TextAlignment::MiddleRight});
    shape(rate.gameObject()).at({1, 0.5f}, {0, 0}, {240, kRowHeight}).pivot({1, 0.5f});
    parts.porcentaje = rate.gameObject();
    return row;
}

// The band at the top of the summary: a trophy, the summary's title and the category.
GameObject& summaryBand(Context& c, GameObject& sheet, GroupRoundPlay& round) {
    GameObject& band = w::panel(c.engine, "GroupSummaryBand", sheet, style::kSoftInk, 44);
    shape(band).at({0.5f, 1}, {0, -24}, {960, 220}).pivot({0.5f, 1});
    round.marcoResumen = band;
    GameObject& trophy = w::picture(c.engine, "GroupSummaryTrophy", band, "trophy");
    shape(trophy).at({0, 0.5f}, {36, 0}, {150, 150}).pivot({0, 0.5f});
    engine::ui::Text& title =
        w::localisedText(c.engine, "GroupSummaryTitle", band, c.text("groupSummaryTitle"),
                         {64, style::kWhite, true, TextAlignment::MiddleLeft});
    title.outline = style::kShade;
    // The text starts at 216, which is the trophy's 36 offset plus its 150 width plus a gap of 30.
    shape(title.gameObject()).at({0, 1}, {216, -26}, {710, 90}).pivot({0, 1});
    engine::ui::Text& category =
        w::localisedText(c.engine, "GroupSummaryCategory", band, {},
                         {48, style::kWhite, false, TextAlignment::MiddleLeft});
    shape(category.gameObject()).at({0, 0}, {216, 26}, {710, 76}).pivot({0, 0});
    // The category starts without text and is reached later through this reference, while the
    // title is set once here.
    round.tituloResumen = category.gameObject();
    return band;
}

// Handles filled by buildGroupSummary and copied into the layout callback. arrangeSummary
// dereferences them all, so none may be left unset.
struct SummaryParts {
    engine::Ref<GameObject> view;
    engine::Ref<GameObject> scroll;
    engine::Ref<GameObject> sheet;
    engine::Ref<GameObject> band;
    engine::Ref<GameObject> divisiveLabel;
    engine::Ref<GameObject> rule;
    engine::Ref<GameObject> ratesLabel;
    engine::Ref<GameObject> rows;
    engine::Ref<GameObject> logo;
    engine::Ref<GameObject> game;
    engine::Ref<GameObject> share;
    engine::Ref<GameObject> again;
};

// With larger text the summary's sheet grows one part under another, the match rates first, each
// player's row with the bar under the name and the figure, and the sheet scrolls above the
// buttons. It is arranged again each time it shows, for the number of players shown.
void arrangeSummary(const SummaryParts& p, GroupRoundPlay& round) {
    GameObject& band = *p.band;
    GameObject* bandParts[] = {band.findChild("GroupSummaryTrophy"),
                               band.findChild("GroupSummaryTitle"),
                               band.findChild("GroupSummaryCategory")};
    std::vector<std::pair<engine::Ref<GameObject>, engine::RectTransform>> made;
    // Keeps the normal rectangles of the parts that the enlarged layout changes piecemeal. They
    // are copies, so later moves do not alter them.
    for (GameObject* o : {&band, bandParts[0], bandParts[1], bandParts[2], p.logo.get(),
                          p.game.get(), p.share.get(), p.again.get()}) {
        made.emplace_back(*o, o->rect());
    }
    // Each entry gives the normal top, the height and the gap to the next part: 24 + 220 + 18 =
    // 262, then 262 + 60 + 2 = 324, and so on to 560 + 60 + 4 = 624, where the player rows begin.
    // These numbers repeat the positions used in buildGroupSummary, so change both together. The
    // band's formula holds a title of 160 and a category of 76 per unit of scale, plus 60 for
    // margins: at 1.5 it gives 414.
    const std::vector<StackRow> rows = {
        {{whole(band)}, 24, 220, 18, false, false, [](float s) { return 60 + 236 * s; }},
        {{whole(*p.divisiveLabel)}, 262, 60, 2, false, false, [](float s) { return 100 * s; }},
        {{whole(*round.preguntaDivisiva)}, 324, 136, 4, true},
        {{whole(*round.repartoDivisivo)}, 464, 60, 16},
        {{whole(*p.rule)}, 540, 8, 12, false, true},
        {{whole(*p.ratesLabel)}, 560, 60, 4, false, false, [](float s) { return 100 * s; }},
    };
    // The rows are copied out so that the callback holds its own references and does not capture
    // round.
    std::vector<engine::Ref<GameObject>> players(round.filasResumen.begin(),
                                                 round.filasResumen.end());
    std::vector<std::pair<engine::Ref<GameObject>, engine::RectTransform>> rowParts;
    for (const auto& row : players) {
        // The parts go in as name, bar holder, rate, and the loop that steps by three below
        // depends on this order.
        for (const char* part : {"GroupRowName", "GroupRowBarHolder", "GroupRowRate"}) {
            GameObject* o = row->findChild(part);
            rowParts.emplace_back(*o, o->rect());
        }
    }
    engine::ui::followTextScale(*p.view, [=](float scale) {
        // Restoring first keeps repeated runs from building on each other, and brings back anchors
        // and pivots that the shorter size and position calls below leave untouched.
        for (const auto& [object, rect] : made) {
            object->rect() = rect;
        }
        for (const auto& [object, rect] : rowParts) {
            object->rect() = rect;
        }
        auto* grid = p.rows->getComponent<engine::ui::GridLayoutGroup>();
        // The grid's cells, the sheet and the scroll area are not among the saved rectangles, so
        // this branch has to reset them itself after an enlarged layout. The sheet then fills the
        // scroll area, and the 200 left below clears the share button, 160 tall and standing at
        // 40.
        if (scale <= 1) {
            stack(rows, 1);
            placed(*p.rows, 624, {kInner - 40, GroupRound::kMaxPlayers * kRowHeight});
            grid->cellSize = {kInner - 40, kRowHeight};
            engine::ui::stretch(*p.sheet);
            engine::ui::stretch(*p.scroll, {0, 0, 0, 200});
            return;
        }
        const float line = kRowHeight * scale;
        // Name and rate share the top line and the bar runs the full width beneath. The name gives
        // up 400, which covers the rate's 380 and a gap of 20.
        for (std::size_t i = 0; i < rowParts.size(); i += 3) {
            shape(*rowParts[i].first).at({0, 1}, {0, 0}, {kInner - 40 - 400, line}).pivot({0, 1});
            shape(*rowParts[i + 1].first).at({0, 0}, {0, 12}, {kInner - 40, 30}).pivot({0, 0});
            shape(*rowParts[i + 2].first).at({1, 1}, {0, 0}, {380, line}).pivot({1, 1});
        }
        // Counted on each run, because the number of active rows can differ from one showing to
        // the next. Rows have to be switched on or off before the layout runs for the height to
        // match.
        std::size_t shown = 0;
        for (const auto& row : players) {
            shown += row->activeSelf() ? 1 : 0;
        }
        // The extra 54 holds the bar: 12 below it, its own 30 and 12 above. At scale 1.5 the line
        // is 90 and the row 144, so four players take 576.
        const float rowHeight = line + 54;
        // What a player looks for first, the match rates, comes before the question that split
        // the group most.
        float top = stack({rows[0], rows[5]}, scale);
        grid->cellSize = {kInner - 40, rowHeight};
        placed(*p.rows, top, {kInner - 40, static_cast<float>(shown) * rowHeight});
        top += static_cast<float>(shown) * rowHeight + 20;
        // The indexes refer to the table above: the dividing rule now follows the player rows,
        // then come the label, the question and its split. Reordering the table would silently
        // reorder this layout.
        top = stack({rows[4], rows[1], rows[2], rows[3]}, scale, top) + 10;
        // The band's title on two lines, the category under it.
        shape(*bandParts[0]).size(110, 110).position(24, 0);
        shape(*bandParts[1]).at({0, 1}, {160, -26}, {790, 160 * scale}).pivot({0, 1});
        shape(*bandParts[2]).at({0, 0}, {160, 26}, {790, 76 * scale}).pivot({0, 0});
        const float foot = 76 * scale;
        // The logo and the game's name normally hang from the sheet's foot; here they are anchored
        // to its top at the running height, which then decides how tall the sheet is.
        shape(*p.logo).at({0.5f, 1}, {-330, -top}, {76, 76}).pivot({0.5f, 1});
        shape(*p.game).at({0.5f, 1}, {-270, -top}, {720, foot}).pivot({0, 1});
        shape(*p.sheet).topBand(top + foot + 30);
        // Beside the share button, the label may take two lines.
        shape(*p.again).size(736, 220).position(-44, 40);
        shape(*p.share).position(44, 70);
        engine::ui::stretch(*p.scroll, {0, 0, 0, 280});
    });
}

} // namespace

void buildGroupSummary(Context& c, GameObject& card, GroupRoundPlay& round) {
    GameObject& view = engine::ui::createUiObject(c.engine, "GroupSummary", card);
    engine::ui::stretch(view);
    round.vistaResumen = view;
    GameObject& scroll = engine::ui::createUiObject(c.engine, "GroupSummaryScroll", view);
    // The image is fully clear, so it shows nothing but gives touches on the scroll area something
    // to land on.
    scroll.addComponent<engine::ui::Image>(engine::Color::clear());
    // The part of the summary that makes the shared picture: all but the buttons.
    GameObject& sheet =
        w::panel(c.engine, "GroupSummarySheet", scroll, style::kCard, style::kCardRadius);
    scroll.addComponent<engine::ui::ScrollRect>().content = sheet;
    SummaryParts parts;
    parts.view = view;
    parts.scroll = scroll;
    parts.sheet = sheet;
    parts.band = summaryBand(c, sheet, round);
    parts.divisiveLabel = label(c, "GroupDivisiveLabel", sheet, "groupMostDivisive", 262,
                                {40, style::kSoftInk, true});
    round.preguntaDivisiva =
        value(c, "GroupDivisiveQuestion", sheet, 324, {kInner, 136}, {48, style::kInk, true});
    round.repartoDivisivo =
        value(c, "GroupDivisiveSplit", sheet, 464, {kInner, 60}, {44, style::kRare, true});
    parts.rule = w::panel(c.engine, "GroupSummaryRule", sheet, style::kSoft, 4);
    placed(*parts.rule, 540, {kInner, 8});
    parts.ratesLabel =
        label(c, "GroupRatesLabel", sheet, "groupMatchRates", 560, {40, style::kSoftInk, true});
    GameObject& list = engine::ui::createUiObject(c.engine, "GroupRows", sheet);
    placed(list, 624, {kInner - 40, GroupRound::kMaxPlayers * kRowHeight});
    parts.rows = list;
    auto& grid = list.addComponent<engine::ui::GridLayoutGroup>();
    grid.cellSize = {kInner - 40, kRowHeight};
    grid.spacing = {0, 0};
    grid.columns = 1;
    grid.childAlignment = engine::ui::GridLayoutGroup::Alignment::UpperCenter;
    // Rows are made for the largest group at once, and appended so that their order in
    // filasResumen matches their index.
    for (std::size_t i = 0; i < GroupRound::kMaxPlayers; ++i) {
        round.filasResumen.emplace_back(summaryRow(c, list, i));
    }
    // The game's name at the foot of the picture, which travels without the screen around it.
    parts.logo = w::picture(c.engine, "GroupSummaryLogo", sheet, "menu_think");
    shape(*parts.logo).at({0.5f, 0}, {-210, 20}, {76, 76}).pivot({0.5f, 0});
    engine::ui::Text& game =
        w::localisedText(c.engine, "GroupSummaryGame", sheet, c.text("gameTitle"),
                         {46, style::kRare, true, TextAlignment::MiddleLeft});
    shape(game.gameObject()).at({0.5f, 0}, {-150, 20}, {560, 76}).pivot({0, 0});
    parts.game = game.gameObject();
    round.compartir = sheet;
    addSharer(c, sheet, c.text("groupShareMessage"));

    // The buttons are children of the view and not of the sheet, so they neither scroll nor appear
    // in the shared picture.
    GameObject& share =
        w::roundButton(c.engine, "GroupShareButton", view, style::kSoft, 160, c.click);
    w::shareGlyph(c.engine, "GroupShareIcon", share, 84, style::kSoftInk);
    shape(share).anchor({0, 0}).pivot({0, 0}).position(44, 40);
    w::onClick(share, round, &GroupRoundPlay::Compartir);
    GameObject& again = footButton(c, "GroupAnotherButton", view, "groupAnotherCategory", true);
    shape(again).position(-44, 40);
    w::onClick(again, round, &GroupRoundPlay::OtraCategoria);
    parts.share = share;
    parts.again = again;
    // Runs after the last position is set, since the rectangles as they stand now become the
    // normal layout.
    arrangeSummary(parts, round);
}

} // namespace party::scene

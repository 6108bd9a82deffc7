/*
 * Builds the panel on which a group round is played: a background, a header with title and
 * progress, and one card. The ask, hand-over and result views share that card's area, and
 * GroupRoundPlay receives a reference to each of them. buildGroupRound adds this component first,
 * since the builders store their objects in it and bind clicks to its methods. The arrange
 * functions and the hand-over view register layouts that follow the text scale. The panel is
 * returned inactive.
 */
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/TextScaleLayout.hpp"
#include "party/GroupRoundPlay.hpp"
#include "party/GroupScreens.hpp"
#include "party/cambioTexto.hpp"
#include "party/scene/PartySceneParts.hpp"
#include "party/scene/PartyStyle.hpp"
#include "party/scene/PartyWidgets.hpp"
#include "shell/ClearOfNotice.hpp"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace party::scene {

namespace {

using engine::GameObject;
using engine::ui::shape;
using engine::ui::TextAlignment;
namespace w = widgets;

constexpr float kHeaderHeight = 330;

// Gives the component its sentences and words at build time, so that it needs no Context to look
// them up.
void copyTexts(Context& c, GroupRoundPlay::Textos& t) {
    t.jugador = c.text("groupPlayer");
    t.nadieSi = c.text("groupNobodyYes");
    t.dijeronSi = c.text("groupSaidYesNames");
    t.conMayoria = c.text("groupMajority");
    t.mayoriaSi = c.text("groupMajorityYes");
    t.mayoriaNo = c.text("groupMajorityNo");
    t.empate = c.text("groupTie");
    t.todosIgual = c.text("groupAllAgreed");
    t.sinDivision = c.text("groupNoDivide");
    t.si = c.text("yes");
    t.no = c.text("no");
}

void buildBackground(Context& c, GameObject& panel, GroupRoundPlay& round) {
    GameObject& background = w::panel(c.engine, "GroupBackground", panel, style::kSoftInk, 0);
    engine::ui::stretch(background);
    round.fondo = background;
    for (engine::Vec2 at : {engine::Vec2{980, 1700}, engine::Vec2{60, 260}}) {
        GameObject& glow =
            w::disc(c.engine, "GroupGlow", background, style::kWhite.withAlpha(0.08f), 620);
        // The points count right and up from the panel's lower left corner. The discs are
        // decoration and take no taps.
        shape(glow).anchor({0, 0}).position(at);
        glow.getComponent<engine::ui::Image>()->raycastTarget = false;
    }
}

GameObject& buildHeader(Context& c, GameObject& panel, GroupRoundPlay& round) {
    GameObject& header = engine::ui::createUiObject(c.engine, "GroupHeader", panel);
    GameObject& back = w::iconButton(c.engine, "GroupBackButton", header, "back", style::kGlass,
                                     style::kWhite, style::kRoundButton, c.click);
    // Tied to the header's top corner, so it stays 50 below the top when the header grows. The bar
    // and the counter are tied to the bottom edge instead and move down with it.
    shape(back).anchor({0, 1}).pivot({0, 1}).position(style::kMargin, -50);
    w::onClick(back, round, &GroupRoundPlay::PulsaAtras);
    engine::ui::Text& title = w::localisedText(c.engine, "GroupTitle", header, {},
                                               {style::kHeadingSize, style::kWhite, true});
    title.outline = style::kShade;
    round.titulo = title.gameObject();
    GameObject& barHolder = engine::ui::createUiObject(c.engine, "GroupProgressHolder", header);
    round.barraProgreso =
        w::progressBar(c.engine, "GroupProgress", barHolder, style::kShade, style::kWhite, 40);
    // With the bar filling its holder, arrangeHeader only has to place the holder.
    engine::ui::stretch(*barHolder.findChild("GroupProgress"));
    engine::ui::Text& counter =
        w::text(c.engine, "GroupCounter", header, "1/1",
                {style::kButtonSize, style::kWhite, true, TextAlignment::MiddleRight});
    round.contador = counter.gameObject();
    return header;
}

// The header's title gets a second line with larger text, and its counter the width of four
// digits, which the bar beside it gives up; the card below starts lower.
void arrangeHeader(GameObject& panel, GameObject& header, GameObject& card) {
    engine::Ref<GameObject> parts[] = {header, card, *header.findChild("GroupTitle"),
                                       *header.findChild("GroupProgressHolder"),
                                       *header.findChild("GroupCounter")};
    engine::ui::followTextScale(panel, [parts](float scale) {
        const bool larger = scale > 1;
        const float titleHeight = larger ? 150 * scale : 132;
        const float counterHeight = larger ? 70 * scale : 84;
        // Adds up the parts with their gaps: at scale 1.5 the title takes 225 and the counter 105,
        // so the header is 40 + 225 + 20 + 105 + 30 = 420 tall.
        const float height = larger ? 40 + titleHeight + 20 + counterHeight + 30 : kHeaderHeight;
        shape(*parts[0]).topBand(height);
        // The card's top inset is the header's height, so the card begins exactly where the header
        // ends.
        shape(*parts[1]).stretch({36, height, 36, style::kBannerRoom + 24});
        shape(*parts[2])
            .at({0.5f, 1}, {0, larger ? -40.0f : -50}, {720, titleHeight})
            .pivot({0.5f, 1});
        // Bar and counter share 950: at plain size the bar gets 720, at scale 1.5 the counter
        // takes 345 and leaves it 605.
        const float counterWidth = larger ? 230 * scale : 230;
        // The bar is 40 tall and centred on the counter. At plain size both have their middle at
        // 82 from the header's bottom, 62 + 20 and 40 + 42; the larger case computes the same
        // alignment.
        shape(*parts[3])
            .at({0, 0}, {style::kMargin, larger ? 30 + (counterHeight - 40) / 2 : 62},
                {950 - counterWidth, 40})
            .pivot({0, 0});
        shape(*parts[4])
            .at({1, 0}, {-style::kMargin, larger ? 30.0f : 40}, {counterWidth, counterHeight})
            .pivot({1, 0});
    });
}

// With larger text the turn chip widens for its word, the answer buttons take the card's width
// with smaller icons, and the note under them gets three lines. The chip and the buttons are
// made as in the solo round: at plain size they are put back as made.
void arrangeAskView(GameObject& ask, std::initializer_list<GameObject*> list) {
    // Holds each object with its rectangle at the time of the call, so the chip and the buttons
    // must already be placed. The layout below uses fixed positions: 0 chip, 1 yes, 2 no, 3 lock
    // icon, 4 note, 5 chip label, 6 turn number.
    std::vector<std::pair<engine::Ref<GameObject>, engine::RectTransform>> made;
    for (GameObject* o : list) {
        made.emplace_back(*o, o->rect());
    }
    // Appends label and icon of each answer button: 7 and 8 for yes, 9 and 10 for no. This is what
    // 5 + 2 * i and 6 + 2 * i select further down. The children are found by the button's own name
    // plus the suffix.
    for (std::size_t i : {1u, 2u}) {
        for (const char* part : {"Label", "Icon"}) {
            GameObject* child = made[i].first->findChild(made[i].first->name() + part);
            made.emplace_back(*child, child->rect());
        }
    }
    engine::ui::followTextScale(ask, [made](float scale) {
        // Starts from the made rectangles on every call, so nothing from an earlier, larger scale
        // is left behind.
        for (const auto& [object, rect] : made) {
            object->rect() = rect;
        }
        if (scale <= 1) {
            // The icon's middle is at 120 + 32 = 152, the same as the note's at 92 + 60. The
            // larger case keeps them level at 135 through the icon's middle pivot and 30 + 105.
            shape(*made[3].first).at({0, 0}, {60, 120}, {64, 64}).pivot({0, 0});
            shape(*made[4].first).at({0, 0}, {144, 92}, {800, 120}).pivot({0, 0});
            return;
        }
        shape(*made[0].first).size(560, 96);
        // In the 560 wide chip the label runs from 20 to 340 and the number from 356 to 540, so
        // they stay 16 apart.
        shape(*made[5].first).stretch({20, 10, 220, 10});
        shape(*made[6].first).stretch({356, 10, 20, 10});
        for (std::size_t i : {1u, 2u}) {
            // Two buttons 480 wide with centres at -246 and 246 leave 12 between them. Their
            // height stays as made.
            const float x = i == 1 ? -246 : 246;
            shape(*made[i].first).size(480, made[i].second.sizeDelta.y).position(x, 250);
            // The icon ends at 36 + 70 = 106, which leaves 16 before the label.
            shape(*made[5 + 2 * i].first).stretch({122, 12, 36, 12});
            shape(*made[6 + 2 * i].first).size(70, 70).position(36, 0);
        }
        shape(*made[3].first).at({0, 0}, {40, 135}, {64, 64}).pivot({0, 0.5f});
        shape(*made[4].first).at({0, 0}, {124, 30}, {860, 210}).pivot({0, 0});
    });
}

void buildAskView(Context& c, GameObject& card, GroupRoundPlay& round) {
    GameObject& ask = engine::ui::createUiObject(c.engine, "GroupAskView", card);
    engine::ui::stretch(ask);
    round.vistaPregunta = ask;
    round.turno = counterChip(c, ask, {"GroupTurnChip", "GroupTurnLabel", "GroupTurn"},
                              c.text("groupPlayer"), "1/2");
    GameObject& speak = readAloudButton(c, ask, "GroupReadAloud");
    w::onClick(speak, round, &GroupRoundPlay::PlayPregunta);
    round.botonLeer = speak;
    engine::ui::Text& question =
        w::text(c.engine, "GroupQuestion", ask, "", {style::kQuestionSize, style::kInk, true});
    placeQuestionText(question.gameObject());
    round.textoPregunta = question.gameObject();
    GameObject& yes = answerButton(c, ask, "GroupYesButton", "yes", "thumbs_up", style::kYes, -236);
    w::onClick(yes, round, &GroupRoundPlay::PulsaSi);
    GameObject& no = answerButton(c, ask, "GroupNoButton", "no", "thumbs_down", style::kNo, 236);
    w::onClick(no, round, &GroupRoundPlay::PulsaNo);
    GameObject& secret = w::picture(c.engine, "GroupSecretIcon", ask, "lock", style::kSoftInk);
    engine::ui::Text& note =
        w::localisedText(c.engine, "GroupSecret", ask, c.text("groupSecret"),
                         {38, style::kSoftInk, false, TextAlignment::MiddleLeft});
    // turno is the number inside the chip, so its parent is the chip itself. The order of the list
    // below is the one arrangeAskView indexes by, and the chip and buttons have been placed by
    // now.
    GameObject* chip = round.turno->parent();
    arrangeAskView(ask, {chip, &yes, &no, &secret, &note.gameObject(),
                         chip->findChild("GroupTurnLabel"), round.turno.get()});
}

// Between two players: whose turn it is, big, and a button for that player alone. It sits
// where the Yes and No buttons are not, so a second tap on an answer cannot pass it. Larger text
// takes the room of a smaller halo and gives the lines of the words a second line each.
void buildHandOver(Context& c, GameObject& card, GroupRoundPlay& round) {
    GameObject& view = engine::ui::createUiObject(c.engine, "GroupHandOver", card);
    engine::ui::stretch(view);
    round.vistaRelevo = view;
    GameObject& halo = w::disc(c.engine, "GroupHandOverHalo", view, style::kSoft, 400);
    // A child of the halo, so it moves along when the halo is placed again.
    GameObject& disc = w::disc(c.engine, "GroupHandOverDisc", halo, style::kRare, 300);
    shape(disc).position(0, 0);
    engine::ui::Text& initial =
        w::text(c.engine, "GroupHandOverInitial", disc, "A", {160, style::kWhite, true});
    engine::ui::stretch(initial.gameObject(), {20, 20, 20, 20});
    round.inicialRelevo = initial.gameObject();
    engine::ui::Text& pass = w::localisedText(c.engine, "GroupPassTo", view, c.text("groupPassTo"),
                                              {52, style::kMuted, true});
    engine::ui::Text& name =
        w::text(c.engine, "GroupHandOverName", view, "", {104, style::kInk, true});
    round.nombreRelevo = name.gameObject();
    engine::ui::Text& peek = w::localisedText(c.engine, "GroupNoPeeking", view,
                                              c.text("groupNoPeeking"), {46, style::kSoftInk});
    w::ButtonLook look{.fill = style::kAccent,
                       .label = {58, style::kAccentInk, true},
                       .radius = 85,
                       .icon = "play",
                       .iconTint = style::kAccentInk,
                       .iconSize = 68,
                       .centred = true};
    GameObject& ready =
        w::labelledButton(c.engine, "GroupReadyButton", view, c.text("groupReady"), look, c.click);
    w::onClick(ready, round, &GroupRoundPlay::Continua);
    engine::Ref<GameObject> parts[] = {
        halo, disc, initial.gameObject(), pass.gameObject(), name.gameObject(), peek.gameObject(),
        ready};
    engine::ui::followTextScale(view, [parts](float scale) {
        const bool larger = scale > 1;
        const float side = larger ? 340 : 400;
        shape(*parts[0]).size(side, side).anchor({0.5f, 1}).pivot({0.5f, 1}).position(0, -110);
        const float inner = larger ? 280 : 300;
        shape(*parts[1]).size(inner, inner);
        // The letter's line is taller than the letter: it may reach past the disc.
        const float inset = larger ? -20 : 20;
        engine::ui::stretch(*parts[2], {inset, inset, inset, inset});
        // The top edge of the next line, counted down from the view's top. At plain size it starts
        // at 110 + 400 + 60 = 570, and the three lines stand at 570, 670 and 860. At scale 1.5 the
        // halo is 340, and they stand at 510, 707.5 and 922.5.
        float top = 110 + side + 60;
        // Places one line and moves top past it by reference, so the order of the calls is the
        // order on the screen.
        const auto line = [&](const engine::Ref<GameObject>& o, float width, float height,
                              float gap) {
            shape(*o).at({0.5f, 1}, {0, -top}, {width, height}).pivot({0.5f, 1});
            top += height + gap;
        };
        // Two lines for the sentences, one for the name.
        line(parts[3], 900, larger ? 125 * scale : 90, 10);
        // The name never gets less than 170; 130 * scale only exceeds that above a scale of about
        // 1.31.
        line(parts[4], 920, std::max(170.0f, larger ? 130 * scale : 0), 20);
        line(parts[5], 900, larger ? 110 * scale : 90, 0);
        // Tied to the bottom, from 60 to 230, so its place does not depend on how far the lines
        // reach down.
        shape(*parts[6]).at({0.5f, 0}, {0, 60}, {larger ? 880 : 720.0f, 170}).pivot({0.5f, 0});
    });
}

} // namespace

GameObject& buildGroupRound(Context& c, GameObject& pick) {
    GameObject& panel = engine::ui::createUiObject(c.engine, groupscreens::kRoundPanel, c.canvas);
    engine::ui::stretch(panel);
    auto& round = panel.addComponent<GroupRoundPlay>();
    copyTexts(c, round.textos);
    round.panelCategorias = pick;
    buildBackground(c, panel, round);
    GameObject& header = buildHeader(c, panel, round);
    GameObject& card = w::panel(c.engine, "GroupCard", panel, style::kCard, style::kCardRadius);
    card.addComponent<shell::ClearOfNotice>();
    // Needs both the header with its children and the card, because one function sets the header's
    // height and the card's top together.
    arrangeHeader(panel, header, card);
    buildAskView(c, card, round);
    buildHandOver(c, card, round);
    // The result view is built in the same card and with the same component, which gives the round
    // its result objects as the two builders above do for theirs.
    buildGroupResult(c, card, round);
    buildGroupSummary(c, card, round);
    panel.setActive(false);
    return panel;
}

} // namespace party::scene

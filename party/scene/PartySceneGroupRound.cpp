#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "party/GroupRoundPlay.hpp"
#include "party/GroupScreens.hpp"
#include "party/cambioTexto.hpp"
#include "party/scene/PartySceneParts.hpp"
#include "party/scene/PartyStyle.hpp"
#include "party/scene/PartyWidgets.hpp"

namespace party::scene {

namespace {

using engine::GameObject;
using engine::ui::shape;
using engine::ui::TextAlignment;
namespace w = widgets;

constexpr float kHeaderHeight = 330;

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
        shape(glow).anchor({0, 0}).position(at);
        glow.getComponent<engine::ui::Image>()->raycastTarget = false;
    }
}

void buildHeader(Context& c, GameObject& panel, GroupRoundPlay& round) {
    GameObject& header = engine::ui::createUiObject(c.engine, "GroupHeader", panel);
    shape(header).topBand(kHeaderHeight);
    GameObject& back = w::iconButton(c.engine, "GroupBackButton", header, "back", style::kGlass,
                                     style::kWhite, style::kRoundButton, c.click);
    shape(back).anchor({0, 1}).pivot({0, 1}).position(style::kMargin, -50);
    w::onClick(back, round, &GroupRoundPlay::PulsaAtras);
    engine::ui::Text& title = w::localisedText(c.engine, "GroupTitle", header, {},
                                               {style::kHeadingSize, style::kWhite, true});
    title.outline = style::kShade;
    shape(title.gameObject()).at({0.5f, 1}, {0, -50}, {720, 132}).pivot({0.5f, 1});
    round.titulo = title.gameObject();
    GameObject& barHolder = engine::ui::createUiObject(c.engine, "GroupProgressHolder", header);
    shape(barHolder).at({0, 0}, {style::kMargin, 62}, {720, 40}).pivot({0, 0});
    round.barraProgreso =
        w::progressBar(c.engine, "GroupProgress", barHolder, style::kShade, style::kWhite, 40);
    engine::ui::stretch(*barHolder.findChild("GroupProgress"));
    engine::ui::Text& counter =
        w::text(c.engine, "GroupCounter", header, "1/1",
                {style::kButtonSize, style::kWhite, true, TextAlignment::MiddleRight});
    shape(counter.gameObject()).at({1, 0}, {-style::kMargin, 40}, {230, 84}).pivot({1, 0});
    round.contador = counter.gameObject();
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
    shape(secret).at({0, 0}, {60, 120}, {64, 64}).pivot({0, 0});
    engine::ui::Text& note =
        w::localisedText(c.engine, "GroupSecret", ask, c.text("groupSecret"),
                         {38, style::kSoftInk, false, TextAlignment::MiddleLeft});
    shape(note.gameObject()).at({0, 0}, {144, 92}, {800, 120}).pivot({0, 0});
}

// Between two players: whose turn it is, big, and a button for that player alone. It sits
// where the Yes and No buttons are not, so a second tap on an answer cannot pass it.
void buildHandOver(Context& c, GameObject& card, GroupRoundPlay& round) {
    GameObject& view = engine::ui::createUiObject(c.engine, "GroupHandOver", card);
    engine::ui::stretch(view);
    round.vistaRelevo = view;
    GameObject& halo = w::disc(c.engine, "GroupHandOverHalo", view, style::kSoft, 400);
    shape(halo).anchor({0.5f, 1}).pivot({0.5f, 1}).position(0, -110);
    GameObject& disc = w::disc(c.engine, "GroupHandOverDisc", halo, style::kRare, 300);
    shape(disc).position(0, 0);
    engine::ui::Text& initial =
        w::text(c.engine, "GroupHandOverInitial", disc, "A", {160, style::kWhite, true});
    engine::ui::stretch(initial.gameObject(), {20, 20, 20, 20});
    round.inicialRelevo = initial.gameObject();
    engine::ui::Text& pass = w::localisedText(c.engine, "GroupPassTo", view, c.text("groupPassTo"),
                                              {52, style::kMuted, true});
    shape(pass.gameObject()).at({0.5f, 1}, {0, -570}, {900, 90}).pivot({0.5f, 1});
    engine::ui::Text& name =
        w::text(c.engine, "GroupHandOverName", view, "", {104, style::kInk, true});
    shape(name.gameObject()).at({0.5f, 1}, {0, -670}, {920, 170}).pivot({0.5f, 1});
    round.nombreRelevo = name.gameObject();
    engine::ui::Text& peek = w::localisedText(c.engine, "GroupNoPeeking", view,
                                              c.text("groupNoPeeking"), {46, style::kSoftInk});
    shape(peek.gameObject()).at({0.5f, 1}, {0, -860}, {900, 90}).pivot({0.5f, 1});
    w::ButtonLook look{.fill = style::kAccent,
                       .label = {58, style::kAccentInk, true},
                       .radius = 85,
                       .icon = "play",
                       .iconTint = style::kAccentInk,
                       .iconSize = 68,
                       .centred = true};
    GameObject& ready =
        w::labelledButton(c.engine, "GroupReadyButton", view, c.text("groupReady"), look, c.click);
    shape(ready).at({0.5f, 0}, {0, 60}, {720, 170}).pivot({0.5f, 0});
    w::onClick(ready, round, &GroupRoundPlay::Continua);
}

} // namespace

GameObject& buildGroupRound(Context& c, GameObject& pick) {
    GameObject& panel = engine::ui::createUiObject(c.engine, groupscreens::kRoundPanel, c.canvas);
    engine::ui::stretch(panel);
    auto& round = panel.addComponent<GroupRoundPlay>();
    copyTexts(c, round.textos);
    round.panelCategorias = pick;
    buildBackground(c, panel, round);
    buildHeader(c, panel, round);
    GameObject& card = w::panel(c.engine, "GroupCard", panel, style::kCard, style::kCardRadius);
    shape(card).stretch({36, kHeaderHeight, 36, style::kBannerRoom + 24});
    buildAskView(c, card, round);
    buildHandOver(c, card, round);
    buildGroupResult(c, card, round);
    buildGroupSummary(c, card, round);
    panel.setActive(false);
    return panel;
}

} // namespace party::scene

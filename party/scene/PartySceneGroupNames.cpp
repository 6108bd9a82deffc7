/*
 * Builds the screen where a group enters its players' names and hands the finished objects to one
 * GroupNamesPanel component. buildGroupNames adds that component before the header, rows, add
 * button, switch and footer, because their builders bind clicks to it or store their objects in
 * its fields. Several objects are made without a place of their own: arrangeNames finds them by
 * name once they exist and registers the function that sizes and places them for the current text
 * scale. The screen is returned inactive.
 */
#include "engine/ui/Animator.hpp"
#include "engine/ui/AnimatorPresets.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/TextField.hpp"
#include "engine/ui/TextScaleLayout.hpp"
#include "party/ControlaJuego.hpp"
#include "party/GroupNamesPanel.hpp"
#include "party/GroupRound.hpp"
#include "party/scene/PartyGlyphs.hpp"
#include "party/scene/PartySceneParts.hpp"
#include "party/scene/PartyStyle.hpp"
#include "party/scene/PartyWidgets.hpp"

namespace party::scene {

namespace {

using engine::GameObject;
using engine::ui::shape;
namespace w = widgets;

constexpr float kHeaderHeight = 230;
// The list's top edge at plain text size: the header's 230 and the hint's 70 end at 300, which
// leaves 20 free above the first row.
constexpr float kFirstRowTop = 320;
// Measured from one row's top to the next, so it must stay above kRowHeight: 134 - 120 leaves a
// gap of 14.
constexpr float kRowPitch = 134;
constexpr float kRowHeight = 120;
constexpr float kRowWidth = 1080 - 2 * style::kMargin;
constexpr float kBadge = 84;
constexpr float kNameSize = 48;

void buildHeader(Context& c, GameObject& screen, GroupNamesPanel& panel) {
    GameObject& header = engine::ui::createUiObject(c.engine, "GroupNamesHeader", screen);
    shape(header).topBand(kHeaderHeight);
    GameObject& back = w::iconButton(c.engine, "GroupNamesBack", header, "back", style::kGlass,
                                     style::kWhite, style::kRoundButton, c.click);
    // Anchor and pivot both sit at the left middle, so the button stays vertically centred when
    // arrangeNames makes the header taller.
    shape(back).anchor({0, 0.5f}).pivot({0, 0.5f}).position(style::kMargin, 0);
    w::onClick(back, panel, &GroupNamesPanel::Atras);
    w::localisedText(c.engine, "GroupNamesTitle", header, c.text("groupNamesTitle"),
                     {style::kTitleSize, style::kWhite, true});
    w::localisedText(c.engine, "GroupNamesHint", screen, c.text("groupNamesHint"),
                     {40, style::kLavender});
}

// The player's number on a violet disc; red while the name repeats an earlier one.
GameObject& numberBadge(Context& c, GameObject& row, const std::string& name, std::size_t index) {
    // The index counts from 0, the players from 1.
    const std::string number = std::to_string(index + 1);
    GameObject& badge = w::disc(c.engine, name + "Badge", row, style::kRare, kBadge);
    shape(badge).anchor({0, 0.5f}).pivot({0, 0.5f}).position(20, 0);
    badge.getComponent<engine::ui::Image>()->raycastTarget = false;
    engine::ui::stretch(
        w::text(c.engine, name + "Number", badge, number, {42, style::kWhite, true}).gameObject());
    // A child of the badge with its full size, added after the number, so that while active it
    // covers both the violet disc and the number. The caller keeps the returned object in the
    // row's marcaRepetido to switch it.
    GameObject& repeated = w::disc(c.engine, name + "Repeated", badge, style::kNo, kBadge);
    repeated.getComponent<engine::ui::Image>()->raycastTarget = false;
    engine::ui::stretch(
        w::text(c.engine, name + "RepeatedMark", repeated, "!", {48, style::kWhite, true})
            .gameObject());
    repeated.setActive(false);
    return repeated;
}

GroupNamesPanel::Fila buildRow(Context& c, GameObject& list, GroupNamesPanel& panel,
                               std::size_t index) {
    const std::string name = "GroupPlayer" + std::to_string(index + 1);
    GameObject& row = w::panel(c.engine, name, list, style::kCard, kRowHeight / 2);
    // The pivot is the row's top middle, so the offset is its top edge counted down from the
    // list's top: index 0 stands at 0, index 2 at -268.
    shape(row)
        .at({0.5f, 1}, {0, -(static_cast<float>(index) * kRowPitch)}, {kRowWidth, kRowHeight})
        .pivot({0.5f, 1});
    GroupNamesPanel::Fila fila;
    fila.fila = row;
    fila.marcaRepetido = numberBadge(c, row, name, index);

    // The entry box: its own soft fill, the tap area and the clip of a long name.
    GameObject& box = w::panel(c.engine, name + "Field", row, style::kSoft, 40);
    // The left inset, 20 + 84 + 18 = 122, clears the number badge. The right one, 20 + 96 + 16 =
    // 132, clears the remove button, which is 120 wide at the row's edge, by 12.
    shape(box).stretch({20 + kBadge + 18, 12, 20 + 96 + 16, 12});
    box.addComponent<engine::ui::Mask>();
    auto& field = box.addComponent<engine::ui::TextField>();
    engine::ui::Text& shown =
        w::text(c.engine, name + "Text", box, "", {kNameSize, style::kInk, false});
    GameObject& caret = w::panel(c.engine, name + "Caret", box, style::kRare, 2);
    caret.getComponent<engine::ui::Image>()->raycastTarget = false;
    caret.setActive(false);
    // The field draws through these two objects, both children of the masked box, so a name wider
    // than the box is cut at its edge instead of running under the remove button.
    field.textView = shown;
    field.caret = caret;
    field.textColor = style::kInk;
    field.placeholderColor = style::kMuted;
    field.padding = 26;
    fila.campo = field;

    // A finger's height: the row's own.
    GameObject& remove =
        w::roundButton(c.engine, name + "Remove", row, style::kSoft, kRowHeight, c.click);
    shape(remove).anchor({1, 0.5f}).pivot({1, 0.5f}).position(0, 0);
    GameObject& cross = w::plusGlyph(c.engine, name + "RemoveSign", remove, 44, style::kSoftInk);
    // Turned by 45 degrees, the plus sign becomes the cross of a remove button.
    cross.transform().localRotation = 45;
    // The listener keeps a Ref and asks it for the panel at each click, so a click does nothing
    // once the panel is gone. The index is captured by value and stays with the row: it names a
    // place in the list, not a particular player.
    engine::Ref<GroupNamesPanel> owner(panel);
    remove.getComponent<engine::ui::Button>()->addListener([owner, index] {
        if (GroupNamesPanel* p = owner.get()) {
            p->QuitaJugador(index);
        }
    });
    fila.quitar = remove;
    row.setActive(false);
    return fila;
}

GameObject& buildAddButton(Context& c, GameObject& list, GroupNamesPanel& panel) {
    w::ButtonLook look{.fill = style::kGlassStrong,
                       .label = {style::kButtonSize, style::kWhite, true},
                       .radius = kRowHeight / 2,
                       .centred = true};
    GameObject& add =
        w::labelledButton(c.engine, "GroupAddPlayer", list, c.text("addPlayer"), look, c.click);
    // Starts in the third row's place, 2 * 134 = 268 below the list's top, directly under two
    // rows.
    shape(add).at({0.5f, 1}, {0, -2 * kRowPitch}, {kRowWidth, kRowHeight}).pivot({0.5f, 1});
    GameObject& plus = w::plusGlyph(c.engine, "GroupAddPlayerSign", add, 46, style::kWhite);
    // The sign spans 48 to 94 from the left edge, so the label's left inset set in arrangeNames,
    // 100 or 120, has to stay above 94.
    shape(plus).anchor({0, 0.5f}).pivot({0, 0.5f}).position(48, 0);
    w::onClick(add, panel, &GroupNamesPanel::AgregaJugador);
    return add;
}

// A pill whose switch at the right is green with its knob at the right while names are shown.
void buildShowNamesSwitch(Context& c, GameObject& screen, GroupNamesPanel& panel) {
    w::ButtonLook look{.fill = style::kGlass,
                       .label = {42, style::kWhite, true, engine::ui::TextAlignment::MiddleLeft},
                       .radius = kRowHeight / 2};
    GameObject& pill = w::labelledButton(c.engine, "GroupShowNames", screen,
                                         c.text("showNamesInResults"), look, c.click);
    w::onClick(pill, panel, &GroupNamesPanel::ConmutaMostrarNombres);
    // Makes one complete state of the switch, track and knob. The side, 0 for left or 1 for right,
    // serves as both anchor and pivot, and the 7 pushes the knob inwards. As (72 - 58) / 2 is also
    // 7, the gap is equal above, below and at the side. Neither image takes taps, so a tap on the
    // switch reaches the pill.
    const auto track = [&](const std::string& name, engine::Color fill, engine::Color knob,
                           float knobSide) -> GameObject& {
        GameObject& t = w::panel(c.engine, name, pill, fill, 36);
        shape(t).at({1, 0.5f}, {-36, 0}, {132, 72}).pivot({1, 0.5f});
        t.getComponent<engine::ui::Image>()->raycastTarget = false;
        GameObject& k = w::disc(c.engine, name + "Knob", t, knob, 58);
        shape(k)
            .anchor({knobSide, 0.5f})
            .pivot({knobSide, 0.5f})
            .position(knobSide == 0 ? 7.0f : -7.0f, 0);
        k.getComponent<engine::ui::Image>()->raycastTarget = false;
        return t;
    };
    // Both states lie at the same spot and neither is hidden here. The panel holds both and has to
    // keep just one active for the switch to read correctly.
    panel.nombresVisibles = track("GroupShowNamesOn", style::kLightOn, style::kWhite, 1);
    panel.nombresOcultos = track("GroupShowNamesOff", style::kOffFill, style::kMuted, 0);
}

void buildFooter(Context& c, GameObject& screen, GroupNamesPanel& panel) {
    engine::ui::Text& few = w::localisedText(c.engine, "GroupNeedsTwo", screen,
                                             c.text("groupNeedsTwo"), {38, style::kLavender});
    // This message and the repeated-name one are given the same place by arrangeNames, so only one
    // can be readable at a time.
    panel.avisoFaltan = few.gameObject();
    engine::ui::Text& twice =
        w::localisedText(c.engine, "GroupRepeatedName", screen, c.text("groupDuplicateName"),
                         {40, style::kAccent, true});
    panel.avisoRepetido = twice.gameObject();

    w::ButtonLook look{.fill = style::kAccent,
                       .label = {64, style::kAccentInk, true},
                       .radius = 75,
                       .icon = "play",
                       .iconTint = style::kAccentInk,
                       .iconSize = 64,
                       .centred = true};
    GameObject& start =
        w::labelledButton(c.engine, "GroupStart", screen, c.text("startGroup"), look, c.click);
    w::onClick(start, panel, &GroupNamesPanel::Empieza);
    panel.botonEmpezar = start;
}

// Larger text gets a two-line title and hint, a taller add button and switch, and a wider start
// button; the rows and the add button scroll between the hint and the switch.
void arrangeNames(GameObject& screen) {
    // Paths run from the screen downwards and must match the names given by the builders, since
    // the result is dereferenced at once. Renaming an object there means changing it here too.
    const auto find = [&](const char* name) {
        return engine::Ref<GameObject>(*screen.findChild(name));
    };
    GameObject& list = *screen.findChild("GroupNamesScroll/GroupNamesList");
    // The function below addresses these by position, for example p[4] for the list and p[9] and
    // p[10] for the two messages, so a new entry belongs at the end. The lambda takes its own copy
    // of the array and does not depend on this call's locals.
    const engine::Ref<GameObject> p[] = {
        find("GroupNamesHeader"),
        find("GroupNamesHeader/GroupNamesTitle"),
        find("GroupNamesHint"),
        find("GroupNamesScroll"),
        list,
        *list.findChild("GroupAddPlayer"),
        *list.findChild("GroupAddPlayer/GroupAddPlayerLabel"),
        find("GroupShowNames"),
        find("GroupShowNames/GroupShowNamesLabel"),
        find("GroupNeedsTwo"),
        find("GroupRepeatedName"),
        find("GroupStart"),
        find("GroupStart/GroupStartLabel"),
    };
    engine::ui::followTextScale(screen, [p](float s) {
        // Each height feeds the next. At scale 1.5 the header is 380 and the hint 141, so the list
        // starts at 380 + 141 + 20 = 541. From below, the message is 90, the switch starts at 430
        // and is 180 tall, and the scroll area ends 630 above the bottom. At plain size it runs
        // from 320 to 390 + 120 = 510 above the bottom.
        const bool larger = s > 1;
        const float header = larger ? 80 + 200 * s : kHeaderHeight;
        shape(*p[0]).topBand(header);
        engine::ui::stretch(*p[1], {200, 40, 200, 40});
        const float hint = larger ? 94 * s : 70;
        shape(*p[2]).at({0.5f, 1}, {0, -header}, {kRowWidth, hint}).pivot({0.5f, 1});
        const float listTop = larger ? header + hint + 20 : kFirstRowTop;
        const float addHeight = larger ? 100 + 80 * s : kRowHeight;
        const float message = larger ? 60 * s : 60;
        const float switchHeight = larger ? kRowHeight * s : kRowHeight;
        const float switchBottom = larger ? 320 + message + 20 : 390;
        engine::ui::stretch(*p[3],
                            {0, listTop, 0, switchBottom + switchHeight + (larger ? 20 : 0)});
        // The height allows for the full number of rows, however many are in use, and for the
        // grown add button with larger text.
        shape(*p[4]).topBand(GroupRound::kMaxPlayers * kRowPitch + (larger ? addHeight : 0));
        // The add button stands where the next row would: only its size is set here.
        p[5]->rect().sizeDelta = {kRowWidth, addHeight};
        // Larger text grows into the middle, never over the sign.
        engine::ui::stretch(*p[6], {larger ? 100.0f : 120, 12, larger ? 40.0f : 120, 12});
        shape(*p[7]).at({0.5f, 0}, {0, switchBottom}, {kRowWidth, switchHeight}).pivot({0.5f, 0});
        engine::ui::stretch(*p[8], {44, 12, 200, 12});
        for (std::size_t i : {9u, 10u}) {
            shape(*p[i]).at({0.5f, 0}, {0, 320}, {kRowWidth, message}).pivot({0.5f, 0});
        }
        shape(*p[11])
            .at({0.5f, 0}, {0, style::kBannerRoom + 10}, {larger ? 1000.0f : 760, 150})
            .pivot({0.5f, 0});
        // The left inset of 126 is the icon's room. At plain size the right one mirrors it, which
        // centres the label in 760 - 252 = 508; larger text gives that up for 1000 - 162 = 838.
        if (larger) {
            engine::ui::stretch(*p[12], {126, 12, 36, 12});
        } else {
            engine::ui::stretch(*p[12], {126, 12, 126, 12});
        }
    });
}

} // namespace

GroupNamesPanel& buildGroupNames(Context& c, GameObject& menu) {
    GameObject& screen =
        engine::ui::createUiObject(c.engine, GroupNamesPanel::kObjectName, c.canvas);
    engine::ui::stretch(screen);
    screen.addComponent<engine::ui::Animator>(
        engine::ui::panelSlideController({0, 0}, {1080, 0}, 0.4f));
    auto& panel = screen.addComponent<GroupNamesPanel>();
    panel.menu = menu;
    panel.controladorAtras = c.game.objetoAtrasJuegoActivo;
    panel.sonidoAtras = c.clip(c.content.scene.sounds.back);
    panel.textoMarcador = c.text("playerPlaceholder");
    buildHeader(c, screen, panel);
    GameObject& view = engine::ui::createUiObject(c.engine, "GroupNamesScroll", screen);
    // The clear image shows nothing but gives the view a surface of its own, so a drag can also
    // start between the rows.
    view.addComponent<engine::ui::Image>(engine::Color::clear());
    GameObject& list = engine::ui::createUiObject(c.engine, "GroupNamesList", view);
    auto& scroll = view.addComponent<engine::ui::ScrollRect>();
    scroll.content = list;
    panel.desplazamiento = scroll;
    // The rows for the largest group are made at once, each inactive, and in order: filas[i] must
    // be the row whose remove button passes i.
    for (std::size_t i = 0; i < GroupRound::kMaxPlayers; ++i) {
        panel.filas.push_back(buildRow(c, list, panel, i));
    }
    panel.botonAgregar = buildAddButton(c, list, panel);
    buildShowNamesSwitch(c, screen, panel);
    buildFooter(c, screen, panel);
    // Has to follow all the builders above, because it looks up the objects they made.
    arrangeNames(screen);
    screen.setActive(false);
    return panel;
}

} // namespace party::scene

/*
 * Builds the popups for a level's start, win and loss as hidden templates. Each template is an
 * inactive full-screen root holding a sheet; an opener object refers to the template, and the
 * activaPopUpMojonero component refers to the opener. While a sheet is built, its text, star and
 * button objects are written into the level's config and score components, so those must exist
 * first, as must the canvas and the music object. Lines are placed from the sheet's top and
 * buttons from its bottom, and a text scale above 1 makes the sheets taller.
 */
#include "ballgame/ConfiEscena.hpp"
#include "ballgame/Names.hpp"
#include "ballgame/activaPopUpMojonero.hpp"
#include "ballgame/cambioDeMusica.hpp"
#include "ballgame/destructorGameOver.hpp"
#include "ballgame/mensajePerdiste.hpp"
#include "ballgame/scene/BallStyle.hpp"
#include "ballgame/scene/BallWidgets.hpp"
#include "ballgame/scene/LevelParts.hpp"
#include "ballgame/scoreControll.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/TextMeasure.hpp"
#include "engine/ui/UiSystem.hpp"
#include "shell/Popup.hpp"
#include "shell/PopupOpener.hpp"
#include "shell/SceneTransition.hpp"

#include <algorithm>

namespace ballgame::levelparts {
namespace {

using engine::GameObject;
using engine::ui::shape;
namespace w = widgets;

// A hidden popup template: a full-screen root with a Popup and a centred sheet.
struct Sheet {
    GameObject* root;
    GameObject* sheet;
};

// Hides the root last, when its Popup and sheet are in place; the caller goes on filling the sheet
// while it is hidden. Both returned pointers are set, and they own nothing.
Sheet popupTemplate(LevelContext& c, const std::string& name, float height) {
    GameObject& root = engine::ui::createUiObject(c.e, name, *c.canvas);
    engine::ui::stretch(root);
    root.addComponent<shell::Popup>();
    GameObject& sheet = w::panel(c.e, name + "Hoja", root, style::kSheet, 64);
    // holdsOneLine works from this same width of 940, so the two numbers change together.
    shape(sheet).anchor({0.5f, 0.5f}).pivot({0.5f, 0.5f}).size(940, height).position(0, 0);
    root.setActive(false);
    return {&root, &sheet};
}

engine::ui::Text& line(LevelContext& c, GameObject& sheet, const std::string& name,
                       const std::string& text, float top, float height, float size,
                       engine::Color color) {
    return w::sheetLine(c.e, sheet, name, text, top, height, size, color);
}

// A button that leads to another scene through the fade; its target is set by the level.
GameObject& sceneButton(LevelContext& c, GameObject& parent, const std::string& name,
                        const std::string& caption, const std::string& icon, engine::Color color,
                        engine::Color ink, const std::string& scene) {
    // The button starts with an empty action, because the transition it has to trigger is a
    // component of the button itself and can be added only once the button exists.
    GameObject& b = w::button(c.e, name, parent, caption, icon, color, ink, {});
    auto& transition = b.addComponent<shell::SceneTransition>();
    transition.scene = scene;
    transition.duration = 0.6f;
    engine::Ref<shell::SceneTransition> target(transition);
    b.getComponent<engine::ui::Button>()->addListener([target] {
        if (target) {
            target->PerformTransition();
        }
    });
    return b;
}

GameObject& opener(LevelContext& c, const std::string& name) {
    GameObject& o = c.e.createObject(name);
    o.addComponent<shell::PopupOpener>();
    return o;
}

// The canvas's text scale, read once: a level's popups are built with the scene, and the
// setting is changed only from the menus.
float textScale(LevelContext& c) {
    const auto* ui = c.e.services().get<engine::ui::UiSystem>();
    return ui ? ui->readability().textScale : 1;
}

constexpr float kTitleSize = 84;

// Whether `text` holds on one bold line of a sheet at `size`; not when it cannot be measured.
bool holdsOneLine(LevelContext& c, const std::string& text, float size) {
    // The size passed in must already include the text scale. The limit comes to 836 units, and a
    // missing measuring service counts as not fitting, so callers then reserve two lines.
    auto* measure = c.e.services().get<engine::ui::TextMeasure>();
    // A little short of the sheet line's width, for the letters' own overhang.
    constexpr float kLineWidth = 940 - 80 - 24;
    return measure && measure->width(text, size, true) <= kLineWidth;
}

// The height of a popup's title: with larger text a second line when one does not hold it.
float titleHeight(LevelContext& c, const std::string& title, float k) {
    if (k <= 1) {
        return 110;
    }
    // At a scale of 1.5 the title's size is 126: one line takes 1.3 times that, 163.8, and two
    // lines take 2.4 times, 302.4.
    return (holdsOneLine(c, title, kTitleSize * k) ? 1.3f : 2.4f) * kTitleSize * k;
}

void buildStart(LevelContext& c, activaPopUpMojonero& popups) {
    // Larger text: the sheet, its lines and the gaps between them grow with it, and the line
    // that tells what to find gets room for a second line.
    const float k = textScale(c);
    const float second = k > 1 ? 80 * k : 0;
    // A category name too long for a line gets a second one, out of the room over play.
    const std::string& name = c.config->nombreCategoria;
    const float category = k > 1 && !holdsOneLine(c, name, 56 * k) ? 2.4f * 56 * k : 80 * k;
    // What the category took beyond its one line: 81.6 for two lines at a scale of 1.5, otherwise
    // 0. The parts below the name move down by it, but the play button hangs from the bottom and
    // the sheet does not grow. At 1.5 the sheet is 1890 high, the help then ends at 1596.6 and the
    // button begins at 1690.
    const float down = category - 80 * k;
    Sheet s = popupTemplate(c, "PopupComienzo", 1180 * k + second);
    GameObject& sheet = *s.sheet;
    line(c, sheet, "ComienzoCategoria", name, 60 * k, category, 56, style::kMuted);
    c.config->objetoTituloNivelComienzo = sheet.findChild("ComienzoCategoria");
    c.config->objetoNumeroNivel =
        line(c, sheet, "ComienzoNivel", "", 140 * k + down, 110 * k, 90, style::kInk).gameObject();
    GameObject& badge = w::panel(c.e, "ComienzoObjetivo", sheet, style::kGold, 110 * k);
    shape(badge)
        .anchor({0.5f, 1})
        .pivot({0.5f, 1})
        .size(220 * k, 220 * k)
        .position(0, -280 * k - down);
    engine::ui::Text& count =
        w::label(c.e, "ComienzoNumero", badge, "", 110, style::kGoldInk, true);
    c.config->objetoNumeroBubblePopUp = count.gameObject();
    std::string find = c.texts.label("find");
    // The 3 is the length of the {n} mark. Just the first mark is replaced, and a text without one
    // is shown as it is.
    if (auto at = find.find("{n}"); at != std::string::npos) {
        find.replace(at, 3, std::to_string(c.level.numeroBubbles));
    }
    line(c, sheet, "ComienzoTexto", find, 530 * k + down, 80 * k + second, 56, style::kInk);
    // A few of the level's icons, as a taste of what falls.
    GameObject& row = engine::ui::createUiObject(c.e, "ComienzoIconos", sheet);
    shape(row)
        .anchor({0.5f, 1})
        .pivot({0.5f, 1})
        .size(800, 120 * k)
        .position(0, -630 * k - second - down);
    // Distance between ball centres, capped so that the row stays on the sheet. At 1.5 it would be
    // 225 but becomes 176: the balls are 168 wide, 8 apart, and five of them span 872 of the
    // sheet's 940.
    const float pitch = std::min(150 * k, 176.0f);
    // Slots are counted from the left, with the third in the middle. Fewer than five icons leave
    // the right slots empty, and none at all skips the loop and its modulo by the icon count.
    for (std::size_t i = 0; i < 5 && i < c.icons.size(); ++i) {
        GameObject& ball =
            w::panel(c.e, "ComienzoBola" + std::to_string(i), row, style::kSheetRow, 56 * k);
        shape(ball)
            .anchor({0.5f, 0.5f})
            .pivot({0.5f, 0.5f})
            .size(112 * k, 112 * k)
            .position((static_cast<float>(i) - 2) * pitch, 0);
        // Steps of 7 spread the sample over the list: with 20 icons the balls show numbers 0, 7,
        // 14, 1 and 8.
        w::label(c.e, "ComienzoIcono" + std::to_string(i), ball,
                 c.icons[i * 7 % c.icons.size()].emoji, 70, style::kInk, false);
    }
    engine::ui::Text& how = line(c, sheet, "ComienzoAyuda", c.texts.label("howTo"),
                                 780 * k + second + down, 150 * k, 40, style::kMuted);
    how.bold = false;
    // Copied to a local so that the click handler captures the pointer itself and not the context,
    // which is a local of buildLevelScene and gone by the time of a click.
    scoreControll* score = c.score;
    engine::Ref<shell::Popup> popup(*s.root->getComponent<shell::Popup>());
    GameObject& play = w::button(c.e, "BotonJugar", sheet, c.texts.label("play"), "play",
                                 style::kGold, style::kGoldInk, [score, popup] {
                                     score->empezarPartidaPopUp();
                                     if (popup) {
                                         popup->Close();
                                     }
                                 });
    shape(play).anchor({0.5f, 0}).pivot({0.5f, 0}).size(600, 140).position(0, 60);
    GameObject& o = opener(c, names::kArranquePopUp);
    o.getComponent<shell::PopupOpener>()->popupPrefab = *s.root;
    popups.popUpInicio = o;
}

// Returns the object of the value on the right, not the row, since the score component is given
// the value texts.
GameObject& resultRow(LevelContext& c, GameObject& sheet, const std::string& name,
                      const std::string& caption, float top, float height) {
    GameObject& row = w::panel(c.e, name, sheet, style::kSheetRow, 30);
    // Anchored to both side edges, so -120 means the parent's width less 120: 820 on a sheet of
    // 940. The top is counted downwards and y grows upwards, hence the minus.
    shape(row).anchors({0, 1}, {1, 1}).pivot({0.5f, 1}).size(-120, height).position(0, -top);
    engine::ui::Text& left = w::label(c.e, name + "Nombre", row, caption, 40, style::kMuted, true);
    left.alignment = engine::ui::TextAlignment::MiddleLeft;
    engine::ui::stretch(left.gameObject(), {34, 0, 300, 0});
    engine::ui::Text& value = w::label(c.e, name + "Valor", row, "0", 46, style::kInk, true);
    value.alignment = engine::ui::TextAlignment::MiddleRight;
    engine::ui::stretch(value.gameObject(), {300, 0, 34, 0});
    return value.gameObject();
}

// Where the parts of the win popup lie: lines, stars and rows from the sheet's top, buttons from
// its bottom. With larger text the title may get two lines, the rows grow with their words, the
// stars give up some of their size for them, and the three buttons stand one under another
// across the sheet, as two side by side no longer hold their captions.
struct WinLayout {
    // Tops are measured down from the sheet's top; star is the side of a star, lift how far the
    // outer two hang below the middle one, and pitch the distance from one row's top to the next.
    float sheet, title, levelTop, level, starsTop, star, lift, rowsTop, row, pitch;
    float next, again, menu; // bottoms of the buttons
    float againX, menuX, sideWidth;
};

// For larger text the upper parts are stacked from the title down and the buttons from the bottom
// up, and the sheet height is worked out last to hold both. Later values use earlier ones, so the
// order of the assignments matters.
WinLayout winLayout(LevelContext& c, const std::string& title, float k) {
    if (k <= 1) {
        // The side buttons are 400 wide at -210 and 210, so they leave 20 between them and
        // together span the 820 of the next button. The rows end at 1038 and the buttons begin at
        // 1130.
        return {.sheet = 1460,
                .title = 110,
                .levelTop = 160,
                .level = 70,
                .starsTop = 250,
                .star = 180,
                .lift = 30,
                .rowsTop = 500,
                .row = 78,
                .pitch = 92,
                .next = 200,
                .again = 50,
                .menu = 50,
                .againX = -210,
                .menuX = 210,
                .sideWidth = 400};
    }
    // Zeroing leaves againX and menuX at 0, which centres the stacked buttons.
    WinLayout l{};
    l.title = titleHeight(c, title, k);
    l.levelTop = 50 + l.title;
    l.level = 60 * k;
    l.starsTop = l.levelTop + l.level + 20;
    l.star = 120;
    l.lift = 20;
    l.rowsTop = l.starsTop + l.star + l.lift + 24;
    l.row = 66 * k;
    l.pitch = l.row + 12;
    constexpr float kGap = 16;
    l.menu = 50;
    // The 120 repeats the height buildWin gives the again and menu buttons; the three bottoms come
    // out at 50, 186 and 322.
    l.again = l.menu + 120 + kGap;
    l.next = l.again + 120 + kGap;
    l.sideWidth = 820;
    // Six rows take five pitches and one row height; then come a gap of 40, the bottom of the next
    // button and its height of 130. At 1.5 with a one-line title that makes 1633.8.
    l.sheet = l.rowsTop + 5 * l.pitch + l.row + 40 + l.next + 130;
    return l;
}

void buildWin(LevelContext& c, activaPopUpMojonero& popups) {
    const std::string title = c.texts.label("won");
    const WinLayout l = winLayout(c, title, textScale(c));
    Sheet s = popupTemplate(c, "25 gana popup", l.sheet);
    GameObject& sheet = *s.sheet;
    line(c, sheet, "GanaTitulo", title, 50, l.title, kTitleSize, style::kInk);
    c.config->objetoNumeroNivelWin =
        line(c, sheet, "GanaNivel", "", l.levelTop, l.level, 48, style::kMuted).gameObject();
    auto& music = s.root->addComponent<cambioDeMusica>();
    music.objetoMusicaFondo = c.music;
    c.config->objetoMusicaGanador = *s.root;
    GameObject* slots[3];
    GameObject* earned[3];
    for (int i = 0; i < 3; ++i) {
        const float x = (static_cast<float>(i) - 1) * (l.star + 30);
        const float top = l.starsTop + (i == 1 ? 0 : l.lift);
        slots[i] = &w::picture(c.e, "GanaEstrellaHueco" + std::to_string(i), sheet, "star");
        shape(*slots[i]).anchor({0.5f, 1}).pivot({0.5f, 1}).size(l.star, l.star).position(x, -top);
        // The gold star is a child stretched over its slot, so it follows the slot's place and
        // size, and it starts hidden.
        earned[i] = &w::picture(c.e, "GanaEstrella" + std::to_string(i), *slots[i], "star");
        engine::ui::stretch(*earned[i]);
        earned[i]->getComponent<engine::ui::Image>()->color = style::kGold;
        earned[i]->setActive(false);
    }
    c.score->objetoEstrella1 = *slots[0];
    c.score->objetoEstrella2 = *slots[1];
    c.score->objetoEstrella3 = *slots[2];
    c.score->colorEstrellaOk = style::kGold;
    c.score->colorEstrellaNull = style::kStarSlot;
    for (GameObject* slot : slots) {
        slot->getComponent<engine::ui::Image>()->color = style::kStarSlot;
    }
    music.estrellaIzquierda = *earned[0];
    music.estrellaMedia = *earned[1];
    music.estrellaDerecha = *earned[2];
    // The index sets the row's place; winLayout leaves room for indexes 0 to 5, so a seventh row
    // needs a taller sheet.
    auto row = [&](const char* name, const char* caption, int i) -> GameObject& {
        return resultRow(c, sheet, name, c.texts.label(caption),
                         l.rowsTop + static_cast<float>(i) * l.pitch, l.row);
    };
    c.score->contenedorPuntosScore = row("FilaPuntos", "points", 0);
    c.score->contenedorPuntosHighScore = row("FilaRecord", "best", 1);
    c.score->textoMonedas = row("FilaMonedas", "coins", 2);
    c.score->tiempoText = row("FilaTiempo", "time", 3);
    c.score->numeroBolasCorrectasText = row("FilaAciertos", "right", 4);
    c.score->numeroBolasIncorrectasText = row("FilaErrores", "wrong", 5);
    GameObject& next = sceneButton(c, sheet, "BotonSiguiente", c.texts.label("next"), "next",
                                   style::kGold, style::kGoldInk, c.level.nombreEscenaSiguiente);
    shape(next).anchor({0.5f, 0}).pivot({0.5f, 0}).size(820, 130).position(0, l.next);
    c.config->objetoJugarSiguiente = next;
    GameObject& again = sceneButton(c, sheet, "BotonOtraVez", c.texts.label("again"), "again",
                                    style::kTeal, style::kWhite, c.level.nombreEscena);
    shape(again)
        .anchor({0.5f, 0})
        .pivot({0.5f, 0})
        .size(l.sideWidth, 120)
        .position(l.againX, l.again);
    c.config->objetoJugarOtraVez = again;
    GameObject& menu = sceneButton(c, sheet, "BotonMenuGana", c.texts.label("menu"), "back",
                                   style::kInk, style::kWhite, "mainMenuScene");
    shape(menu).anchor({0.5f, 0}).pivot({0.5f, 0}).size(l.sideWidth, 120).position(l.menuX, l.menu);
    GameObject& o = opener(c, "GanaPopUp");
    // This popup goes into popupPrefabWin, unlike the other two, which use popupPrefab.
    o.getComponent<shell::PopupOpener>()->popupPrefabWin = *s.root;
    popups.popUpWin = o;
}

void buildGameOver(LevelContext& c, activaPopUpMojonero& popups) {
    // Larger text: the title may get two lines, the face and the lines grow with it, and the
    // message gets room for a third line.
    const float k = textScale(c);
    const std::string caption = c.texts.label("lost");
    const float title = titleHeight(c, caption, k);
    // With larger text each top follows from the part above it. At 1.5 with a one-line title of
    // 163.8, the level line is at 223.8, the face at 323.8 and the message at 633.8.
    const float levelTop = k > 1 ? 60 + title : 180;
    const float faceTop = k > 1 ? levelTop + 60 * k + 10 : 270;
    const float messageTop = k > 1 ? faceTop + 200 * k + 10 : 490;
    const float message = k > 1 ? 3.5f * 60 * k : 140;
    // The 360 covers the buttons, whose upper edge is at 330, and a gap of 30; in the example the
    // sheet is 1308.8 high.
    Sheet s = popupTemplate(c, "Pierde popup", k > 1 ? messageTop + message + 360 : 1000);
    GameObject& sheet = *s.sheet;
    line(c, sheet, "PierdeTitulo", caption, 60, title, kTitleSize, style::kRed);
    c.config->objetoNumeroNivelGameOver =
        line(c, sheet, "PierdeNivel", "", levelTop, k > 1 ? 60 * k : 70, 48, style::kMuted)
            .gameObject();
    GameObject& face =
        w::label(c.e, "PierdeCara", sheet, "😵", 150, style::kInk, false).gameObject();
    shape(face).anchors({0, 1}, {1, 1}).pivot({0.5f, 1}).size(0, 200 * k).position(0, -faceTop);
    engine::ui::Text& text =
        line(c, sheet, "PierdeMensaje", "", messageTop, message, 50, style::kInk);
    auto& lost = text.gameObject().addComponent<mensajePerdiste>();
    lost.texto = text.gameObject();
    c.config->objetoMensajesPerdistes = text.gameObject();
    auto& music = s.root->addComponent<cambioDeMusica>();
    music.objetoMusicaFondo = c.music;
    c.config->objetoMusicaGameOver = *s.root;
    GameObject& again = sceneButton(c, sheet, "BotonOtraVezPierde", c.texts.label("again"), "again",
                                    style::kGold, style::kGoldInk, c.level.nombreEscena);
    shape(again).anchor({0.5f, 0}).pivot({0.5f, 0}).size(820, 130).position(0, 200);
    // Stored as objetoJugarSiguienteGO, yet this button leads to the level's own scene again.
    c.config->objetoJugarSiguienteGO = again;
    GameObject& menu = sceneButton(c, sheet, "BotonMenuPierde", c.texts.label("menu"), "back",
                                   style::kInk, style::kWhite, "mainMenuScene");
    shape(menu).anchor({0.5f, 0}).pivot({0.5f, 0}).size(500, 120).position(0, 50);
    GameObject& o = opener(c, "PierdePopUp");
    o.getComponent<shell::PopupOpener>()->popupPrefab = *s.root;
    popups.popUpGameOver = o;
}

} // namespace

void buildPopups(LevelContext& c) {
    GameObject& holder = c.e.createObject("PopUps");
    auto& popups = holder.addComponent<activaPopUpMojonero>();
    buildStart(c, popups);
    buildWin(c, popups);
    buildGameOver(c, popups);
    c.score->gestorMojoneroPopupWin = holder;
    // The remover is created by buildWorld, so that has to run before this; if none is found the
    // link is skipped.
    if (auto* remover = c.e.findObjectOfType<destructorGameOver>()) {
        remover->popUpMojoneris = holder;
    }
}

} // namespace ballgame::levelparts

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

Sheet popupTemplate(LevelContext& c, const std::string& name, float height) {
    GameObject& root = engine::ui::createUiObject(c.e, name, *c.canvas);
    engine::ui::stretch(root);
    root.addComponent<shell::Popup>();
    GameObject& sheet = w::panel(c.e, name + "Hoja", root, style::kSheet, 64);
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

void buildStart(LevelContext& c, activaPopUpMojonero& popups) {
    // Larger text: the sheet, its lines and the gaps between them grow with it, and the line
    // that tells what to find gets room for a second line.
    const auto* ui = c.e.services().get<engine::ui::UiSystem>();
    const float k = ui ? ui->readability().textScale : 1;
    const float second = k > 1 ? 80 * k : 0;
    Sheet s = popupTemplate(c, "PopupComienzo", 1180 * k + second);
    GameObject& sheet = *s.sheet;
    line(c, sheet, "ComienzoCategoria", c.config->nombreCategoria, 60 * k, 80 * k, 56,
         style::kMuted);
    c.config->objetoTituloNivelComienzo = sheet.findChild("ComienzoCategoria");
    c.config->objetoNumeroNivel =
        line(c, sheet, "ComienzoNivel", "", 140 * k, 110 * k, 90, style::kInk).gameObject();
    GameObject& badge = w::panel(c.e, "ComienzoObjetivo", sheet, style::kGold, 110 * k);
    shape(badge).anchor({0.5f, 1}).pivot({0.5f, 1}).size(220 * k, 220 * k).position(0, -280 * k);
    engine::ui::Text& count =
        w::label(c.e, "ComienzoNumero", badge, "", 110, style::kGoldInk, true);
    c.config->objetoNumeroBubblePopUp = count.gameObject();
    std::string find = c.texts.label("find");
    if (auto at = find.find("{n}"); at != std::string::npos) {
        find.replace(at, 3, std::to_string(c.level.numeroBubbles));
    }
    line(c, sheet, "ComienzoTexto", find, 530 * k, 80 * k + second, 56, style::kInk);
    // A few of the level's icons, as a taste of what falls.
    GameObject& row = engine::ui::createUiObject(c.e, "ComienzoIconos", sheet);
    shape(row).anchor({0.5f, 1}).pivot({0.5f, 1}).size(800, 120 * k).position(0, -630 * k - second);
    const float pitch = std::min(150 * k, 176.0f);
    for (std::size_t i = 0; i < 5 && i < c.icons.size(); ++i) {
        GameObject& ball =
            w::panel(c.e, "ComienzoBola" + std::to_string(i), row, style::kSheetRow, 56 * k);
        shape(ball)
            .anchor({0.5f, 0.5f})
            .pivot({0.5f, 0.5f})
            .size(112 * k, 112 * k)
            .position((static_cast<float>(i) - 2) * pitch, 0);
        w::label(c.e, "ComienzoIcono" + std::to_string(i), ball,
                 c.icons[i * 7 % c.icons.size()].emoji, 70, style::kInk, false);
    }
    engine::ui::Text& how = line(c, sheet, "ComienzoAyuda", c.texts.label("howTo"),
                                 780 * k + second, 150 * k, 40, style::kMuted);
    how.bold = false;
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

GameObject& resultRow(LevelContext& c, GameObject& sheet, const std::string& name,
                      const std::string& caption, float top) {
    GameObject& row = w::panel(c.e, name, sheet, style::kSheetRow, 30);
    shape(row).anchors({0, 1}, {1, 1}).pivot({0.5f, 1}).size(-120, 78).position(0, -top);
    engine::ui::Text& left = w::label(c.e, name + "Nombre", row, caption, 40, style::kMuted, true);
    left.alignment = engine::ui::TextAlignment::MiddleLeft;
    engine::ui::stretch(left.gameObject(), {34, 0, 300, 0});
    engine::ui::Text& value = w::label(c.e, name + "Valor", row, "0", 46, style::kInk, true);
    value.alignment = engine::ui::TextAlignment::MiddleRight;
    engine::ui::stretch(value.gameObject(), {300, 0, 34, 0});
    return value.gameObject();
}

void buildWin(LevelContext& c, activaPopUpMojonero& popups) {
    Sheet s = popupTemplate(c, "25 gana popup", 1460);
    GameObject& sheet = *s.sheet;
    line(c, sheet, "GanaTitulo", c.texts.label("won"), 50, 110, 84, style::kInk);
    c.config->objetoNumeroNivelWin =
        line(c, sheet, "GanaNivel", "", 160, 70, 48, style::kMuted).gameObject();
    auto& music = s.root->addComponent<cambioDeMusica>();
    music.objetoMusicaFondo = c.music;
    c.config->objetoMusicaGanador = *s.root;
    GameObject* slots[3];
    GameObject* earned[3];
    for (int i = 0; i < 3; ++i) {
        float x = (static_cast<float>(i) - 1) * 210;
        float lift = i == 1 ? 30 : 0;
        slots[i] = &w::picture(c.e, "GanaEstrellaHueco" + std::to_string(i), sheet, "star");
        shape(*slots[i]).anchor({0.5f, 1}).pivot({0.5f, 1}).size(180, 180).position(x, -250 - 30 +
                                                                                           lift);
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
    const float first = 500;
    c.score->contenedorPuntosScore =
        resultRow(c, sheet, "FilaPuntos", c.texts.label("points"), first);
    c.score->contenedorPuntosHighScore =
        resultRow(c, sheet, "FilaRecord", c.texts.label("best"), first + 92);
    c.score->textoMonedas = resultRow(c, sheet, "FilaMonedas", c.texts.label("coins"), first + 184);
    c.score->tiempoText = resultRow(c, sheet, "FilaTiempo", c.texts.label("time"), first + 276);
    c.score->numeroBolasCorrectasText =
        resultRow(c, sheet, "FilaAciertos", c.texts.label("right"), first + 368);
    c.score->numeroBolasIncorrectasText =
        resultRow(c, sheet, "FilaErrores", c.texts.label("wrong"), first + 460);
    GameObject& next = sceneButton(c, sheet, "BotonSiguiente", c.texts.label("next"), "next",
                                   style::kGold, style::kGoldInk, c.level.nombreEscenaSiguiente);
    shape(next).anchor({0.5f, 0}).pivot({0.5f, 0}).size(820, 130).position(0, 200);
    c.config->objetoJugarSiguiente = next;
    GameObject& again = sceneButton(c, sheet, "BotonOtraVez", c.texts.label("again"), "again",
                                    style::kTeal, style::kWhite, c.level.nombreEscena);
    shape(again).anchor({0.5f, 0}).pivot({0.5f, 0}).size(400, 120).position(-210, 50);
    c.config->objetoJugarOtraVez = again;
    GameObject& menu = sceneButton(c, sheet, "BotonMenuGana", c.texts.label("menu"), "back",
                                   style::kInk, style::kWhite, "mainMenuScene");
    shape(menu).anchor({0.5f, 0}).pivot({0.5f, 0}).size(400, 120).position(210, 50);
    GameObject& o = opener(c, "GanaPopUp");
    o.getComponent<shell::PopupOpener>()->popupPrefabWin = *s.root;
    popups.popUpWin = o;
}

void buildGameOver(LevelContext& c, activaPopUpMojonero& popups) {
    Sheet s = popupTemplate(c, "Pierde popup", 1000);
    GameObject& sheet = *s.sheet;
    line(c, sheet, "PierdeTitulo", c.texts.label("lost"), 60, 110, 84, style::kRed);
    c.config->objetoNumeroNivelGameOver =
        line(c, sheet, "PierdeNivel", "", 180, 70, 48, style::kMuted).gameObject();
    GameObject& face =
        w::label(c.e, "PierdeCara", sheet, "😵", 150, style::kInk, false).gameObject();
    shape(face).anchors({0, 1}, {1, 1}).pivot({0.5f, 1}).size(0, 200).position(0, -270);
    engine::ui::Text& message = line(c, sheet, "PierdeMensaje", "", 490, 140, 50, style::kInk);
    auto& lost = message.gameObject().addComponent<mensajePerdiste>();
    lost.texto = message.gameObject();
    c.config->objetoMensajesPerdistes = message.gameObject();
    auto& music = s.root->addComponent<cambioDeMusica>();
    music.objetoMusicaFondo = c.music;
    c.config->objetoMusicaGameOver = *s.root;
    GameObject& again = sceneButton(c, sheet, "BotonOtraVezPierde", c.texts.label("again"), "again",
                                    style::kGold, style::kGoldInk, c.level.nombreEscena);
    shape(again).anchor({0.5f, 0}).pivot({0.5f, 0}).size(820, 130).position(0, 200);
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
    if (auto* remover = c.e.findObjectOfType<destructorGameOver>()) {
        remover->popUpMojoneris = holder;
    }
}

} // namespace ballgame::levelparts

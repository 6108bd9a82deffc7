/*
 * Builds the parts of the scene that surround the game: the back-key controller with its exit
 * confirmation, the privacy policy popup shown at the start, and the object that unlocks rewards
 * after a video. Popups are made inactive under the shared templates and reached through a
 * PopupOpener. The parts meet in the context's game object, where the back-key controller is
 * stored for later builders to read. For that reason buildBackKey has to run before buildPolicy or
 * any registerPopup call.
 */
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/Animator.hpp"
#include "engine/ui/AnimatorPresets.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "party/AtrasCategorias.hpp"
#include "party/ControlaJuego.hpp"
#include "party/idioma.hpp"
#include "party/scene/PartySceneParts.hpp"
#include "party/scene/PartyStyle.hpp"
#include "party/scene/PartyWidgets.hpp"
#include "services/ActivaDesbloqueo.hpp"
#include "services/AdmobZorvik.hpp"
#include "shell/AsignaPanelSalir.hpp"
#include "shell/Popup.hpp"
#include "shell/PopupOpener.hpp"
#include "shell/botonAtrasAndroid.hpp"
#include "shell/salirandroid.hpp"

#include <algorithm>
#include <cmath>

namespace party::scene {

namespace {

using engine::GameObject;
using engine::ui::shape;
namespace w = widgets;

// Both the height estimate and the policy label read this size, so changing it keeps the two in
// step.
constexpr float kPolicyTextSize = 40;
constexpr float kPolicyTextWidth = 780;

// Lines the policy takes at its size, for the tallest of its languages: the scrolled content gets
// that height, so the whole text can be reached. Wide (CJK) characters count twice.
float policyTextHeight(const Localised& variants) {
    // Takes an average character as 0.52 of the text size: 780 / 20.8 gives 37.5 units to a line.
    // A paragraph of 100 Latin letters then counts as 3 lines.
    const float perLine = kPolicyTextWidth / (kPolicyTextSize * 0.52f);
    float tallest = 0;
    for (const std::string& text : variants) {
        float lines = 0;
        float units = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            if (text[i] == '\n') {
                // An empty paragraph has no units but still takes up a line, hence the minimum of
                // one.
                lines += std::max(1.0f, std::ceil(units / perLine));
                units = 0;
            } else if ((byte & 0xC0) != 0x80) {
                // Continuation bytes were skipped above, so each UTF-8 character counts once, by
                // its lead byte. Lead bytes from 0xE3 start at U+3000, where kana and CJK
                // characters lie; accented Latin and Cyrillic letters fall below and count as one.
                units += byte >= 0xE3 ? 2.0f : 1.0f;
            }
        }
        // The last paragraph has no newline to close it, so it is added here. Text that ends in a
        // newline adds nothing more.
        lines += std::ceil(units / perLine);
        tallest = std::max(tallest, lines);
    }
    // Each line is 40 * 1.25 = 50 units high, so 3 lines give (3 + 1) * 50 = 200. The spare line
    // also makes room for the 30-unit inset above the text.
    return (tallest + 1) * kPolicyTextSize * 1.25f;
}

} // namespace

// The common base of the popups here: full size, inactive, with the animator and Popup component
// in place. Callers add the card and, where the back key has to know of the popup, call
// registerPopup themselves; the exit confirmation does not.
GameObject& popupTemplate(Context& c, const std::string& name) {
    GameObject& popup = engine::ui::createUiObject(c.engine, name, c.templates);
    engine::ui::stretch(popup);
    popup.setActive(false);
    popup.addComponent<engine::ui::CanvasGroup>();
    popup.addComponent<engine::ui::Animator>(engine::ui::popupController());
    popup.addComponent<shell::Popup>();
    w::flowsWithText(popup, c.canvas);
    return popup;
}

// Copies the back-key controller held by the game at this moment. Called before buildBackKey has
// stored it, the popup would not be given that controller.
void registerPopup(Context& c, GameObject& popup, bool secondary, bool policy) {
    auto& exit = popup.addComponent<shell::AsignaPanelSalir>();
    exit.objAtrasAndroid = c.game.objetoAtrasJuegoActivo;
    exit.esSecundario = secondary;
    exit.esPoliticaInicio = policy;
}

// Returns the inactive popup without opening it; the caller gives it to an opener. The handlers
// for both answers must already exist, since the buttons are bound to them here.
GameObject& buildExitConfirmation(Context& c, shell::botonAtrasAndroid& back,
                                  shell::salirandroid& quit) {
    GameObject& popup = popupTemplate(c, "ExitConfirm");
    GameObject& card = w::panel(c.engine, "ExitCard", popup, style::kCard, 64);
    shape(card).size(900, 840);
    GameObject& halo = w::disc(c.engine, "ExitHalo", card, style::kSoft, 200);
    shape(halo).anchor({0.5f, 1}).pivot({0.5f, 1}).position(0, -56);
    GameObject& icon = w::picture(c.engine, "ExitIcon", halo, "back", style::kSoftInk);
    shape(icon).size(110, 110);
    engine::ui::Text& question =
        w::localisedText(c.engine, "ExitQuestion", card, c.text("exitQuestion"),
                         {style::kHeadingSize, style::kInk, true});
    shape(question.gameObject()).at({0.5f, 1}, {0, -276}, {800, 190}).pivot({0.5f, 1});

    w::ButtonLook stay{.fill = style::kAccent,
                       .label = {style::kButtonSize, style::kAccentInk, true},
                       .radius = 70,
                       .centred = true};
    GameObject& keep =
        w::labelledButton(c.engine, "ExitNoButton", card, c.text("exitNo"), stay, c.click);
    shape(keep).at({0.5f, 0}, {0, 200}, {700, 140}).pivot({0.5f, 0});
    // Staying needs both listeners: one tells the back-key handler, the other closes the popup.
    // The Popup component was added by popupTemplate, so it can be used without a null check.
    w::onClick(keep, back, &shell::botonAtrasAndroid::ActivaNuevoBotonSalir);
    w::onClick(keep, *popup.getComponent<shell::Popup>(), &shell::Popup::Close);
    w::ButtonLook leave{
        .fill = style::kSoft, .label = {48, style::kSoftInk, true}, .radius = 60, .centred = true};
    GameObject& yes =
        w::labelledButton(c.engine, "ExitYesButton", card, c.text("exitYes"), leave, c.click);
    shape(yes).at({0.5f, 0}, {0, 60}, {560, 120}).pivot({0.5f, 0});
    w::onClick(yes, quit, &shell::salirandroid::SalirAplicacion);
    return popup;
}

void buildBackKey(Context& c) {
    GameObject& controller = c.engine.createObject("BotonAtrasAndroid");
    auto& back = controller.addComponent<shell::botonAtrasAndroid>();
    back.botonAtras = controller;
    back.esBotonSalir = true;
    back.admobZorvik = c.adManager;
    back.setBackSound(c.clip(c.content.scene.sounds.back));
    // Stored for registerPopup and buildPolicy, which read it from the game.
    c.game.objetoAtrasJuegoActivo = controller;

    // Hidden with the controller on the category screen would leave the confirmation unanswered.
    GameObject& quitter = c.engine.createObject("SalirAndroid");
    auto& quit = quitter.addComponent<shell::salirandroid>();
    quit.objetoAtrasAndroid = controller;

    // Comes after both handlers are set up, because the confirmation's buttons bind to them. The
    // opener sits on the controller itself.
    controller.addComponent<shell::PopupOpener>().popupPrefab =
        buildExitConfirmation(c, back, quit);
    // The category screen's component and the ad manager are both optional; where one is absent,
    // its link to the controller is skipped.
    if (auto* categoryBack = c.game.getComponent<AtrasCategorias>()) {
        categoryBack->botonesAtrasAndroid.emplace_back(controller);
    }
    if (GameObject* ads = c.adManager.get()) {
        if (auto* manager = ads->getComponent<services::AdmobZorvik>()) {
            manager->objetoControlaAtras = controller;
        }
    }
}

// Returns the opener on the canvas, not the popup, so the caller shows or hides the object that
// triggers the policy.
GameObject& buildPolicy(Context& c, idioma& chooser) {
    GameObject& popup = popupTemplate(c, "PolicyPopup");
    registerPopup(c, popup, false, true);
    GameObject& card = w::panel(c.engine, "PolicyCard", popup, style::kCard, 64);
    shape(card).size(920, 1500);
    GameObject& halo = w::disc(c.engine, "PolicyHalo", card, style::kSoft, 180);
    shape(halo).anchor({0.5f, 1}).pivot({0.5f, 1}).position(0, -50);
    GameObject& shield = w::picture(c.engine, "PolicyIcon", halo, "shield");
    shape(shield).size(120, 120);
    engine::ui::Text& title =
        w::localisedText(c.engine, "PolicyTitle", card, c.text("privacyTitle"),
                         {style::kTitleSize, style::kInk, true});
    shape(title.gameObject()).at({0.5f, 1}, {0, -250}, {840, 110}).pivot({0.5f, 1});

    GameObject& view = w::panel(c.engine, "PolicyScroll", card, style::kSoft, 36);
    // The insets keep the scrolled area clear of its neighbours: the title ends 250 + 110 = 360
    // below the card's top, and the button ends 70 + 140 = 210 above its bottom.
    shape(view).stretch({50, 380, 50, 250});
    view.addComponent<engine::ui::Mask>();
    const Localised& policyText = c.text("privacyPolicy");
    GameObject& content = engine::ui::createUiObject(c.engine, "PolicyContent", view);
    // Anchored along the view's top edge with no extra width, so the content is as wide as the
    // view and grows downwards from the first line.
    shape(content)
        .anchors({0, 1}, {1, 1})
        .pivot({0.5f, 1})
        .size(0, policyTextHeight(policyText))
        .position(0, 0);
    engine::ui::Text& body = w::localisedText(
        c.engine, "PolicyText", content, policyText,
        {kPolicyTextSize, style::kInk, false, engine::ui::TextAlignment::UpperLeft, false});
    engine::ui::stretch(body.gameObject(), {40, 30, 40, 0});
    view.addComponent<engine::ui::ScrollRect>().content = content;
    chooser.contentPolitica = content;

    w::ButtonLook look{.fill = style::kAccent,
                       .label = {style::kButtonSize, style::kAccentInk, true},
                       .radius = 70,
                       .centred = true};
    GameObject& accept =
        w::labelledButton(c.engine, "AcceptPolicyButton", card, c.text("accept"), look, c.click);
    shape(accept).at({0.5f, 0}, {0, 70}, {700, 140}).pivot({0.5f, 0});
    // Without a back-key controller the accept button is still built, but its click is not passed
    // on to the back-key handler.
    GameObject* controller = c.game.objetoAtrasJuegoActivo.get();
    if (auto* back = controller ? controller->getComponent<shell::botonAtrasAndroid>() : nullptr) {
        w::onClick(accept, *back, &shell::botonAtrasAndroid::AceptaPoliticaInicio);
    }

    // Opens the policy when the start-up controller shows it with the menu.
    GameObject& opener = engine::ui::createUiObject(c.engine, "PolicyOpener", c.canvas);
    auto& opens = opener.addComponent<shell::PopupOpener>();
    opens.popupPrefab = popup;
    opens.seAbreAlInicio = true;
    opens.popupInicioTiempoAparece = 0.3f;
    return opener;
}

// Ties the unlock object to both sides: the game holds it as its video reward object, and the ad
// manager, if there is one, as the object to activate for the reward.
void buildRewardUnlock(Context& c) {
    GameObject& unlock = c.engine.createObject("DesbloqueoVideo");
    auto& unlocks = unlock.addComponent<services::ActivaDesbloqueo>();
    unlocks.SonidoDesbloqueo = c.clip(c.content.scene.sounds.unlock);
    unlocks.tipoDeEstadoBoton = services::TIPO_ESTADO_BOTON::ESTADO_CATEG_BLOQ;
    // Keeps the audio source from playing as soon as the object is created.
    unlock.addComponent<engine::audio::AudioSource>().playOnAwake = false;
    c.game.objetoRecompensaVideo = unlock;
    if (GameObject* ads = c.adManager.get()) {
        if (auto* manager = ads->getComponent<services::AdmobZorvik>()) {
            manager->objetoActivaRecompensa = unlock;
        }
    }
}

} // namespace party::scene

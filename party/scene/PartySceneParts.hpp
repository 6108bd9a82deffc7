#pragma once

#include "engine/Engine.hpp"
#include "engine/audio/AudioClip.hpp"
#include "party/PartyContent.hpp"

#include <functional>
#include <string>
#include <vector>

namespace shell {
class ShareScript;
}

namespace party {

class ControlaJuego;
class GroupRoundPlay;
class idioma;

// The builders of the party scene's parts, one file each, and what they share while the scene is
// being built.
namespace scene {

struct Context {
    engine::Engine& engine;
    const PartyContent& content;
    // The interface canvas, named "Canvas": screens, and the popups opened on it.
    engine::GameObject& canvas;
    // A hidden holder of the templates that are copied, never shown themselves.
    engine::GameObject& templates;
    ControlaJuego& game;
    engine::audio::ClipPtr click;
    // The ad manager that lives on: the one a boot scene started, else this scene's own.
    engine::Ref<engine::GameObject> adManager;

    // The player's packs that did not load, each as "file: line N: reason".
    std::vector<std::string> refusedPacks = {};

    const Localised& text(std::string_view name) const { return content.text(name, engine.log()); }
    engine::audio::ClipPtr clip(const std::string& name) const;
};

// Arms the category screen's back key (and enables its component), as the back-key controller does
// when it closes a category panel; what a scene without that controller does itself.
void armCategoryBackKey(engine::GameObject* controller);

// The main menu (objetoJuegoInicio) with its play button, completed bar, language row, music and
// voice toggles and the card game entry.
void buildMenu(Context& c);
// Seven flag buttons choosing the language through `chooser`, centred in a row of `columns`
// (the rest on the rows below); `then` runs after each choice. With `named`, each language's own
// name is written under its flag.
void buildLanguageFlags(Context& c, engine::GameObject& parent, idioma& chooser,
                        const std::string& prefix, float size, int columns,
                        const std::function<void()>& then = {}, bool named = false);
// A hidden popup template with its animator and Popup, for the builders' own content.
engine::GameObject& popupTemplate(Context& c, const std::string& name);
// Gives a popup template its back-key level, reported to the back-key controller.
void registerPopup(Context& c, engine::GameObject& popup, bool secondary, bool policy);
// The back-key controller (objetoAtrasJuegoActivo) with its exit confirmation, and the quitter on
// an object that stays active.
void buildBackKey(Context& c);
// The privacy-policy popup template; returns the object that opens it when shown.
engine::GameObject& buildPolicy(Context& c, idioma& chooser);
// The object the rewarded video's reward is handed to (objetoRecompensaVideo).
void buildRewardUnlock(Context& c);
// The boot scene's canvas for the logo, over the party scene's canvas until the logo goes.
inline constexpr const char* kBootLogoCanvas = "BootLogoCanvas";
inline constexpr int kBootLogoSortingOrder = 100;
// The logo page of the start-up, full screen under `parent`.
engine::GameObject& buildLogo(engine::Engine& e, const PartyContent& content,
                              engine::GameObject& parent);
// Logo, loading screen and first-start language panel, run by IntroGame on "ControladorIntro".
void buildIntro(Context& c, engine::GameObject& policyOpener);
// The category screen (objetoJuegoCategoria) with its scrolled grid (contentPanelCat).
void buildCategoryScreen(Context& c);
// The category button template (prefabBotonCategoria).
engine::GameObject& buildCategoryButton(Context& c);
// The category game panel template (prefabJuegoPop) with its loading, finish screen, stars and
// question panel template.
engine::GameObject& buildGamePanel(Context& c);
// The question panel template inside a game panel, with its result frame.
engine::GameObject& buildQuestionPanel(Context& c, engine::GameObject& gamePanel);
// The unlock-by-video panel template (ObjetoDesbloqueaVidCat).
engine::GameObject& buildUnlockPanel(Context& c);
// An unlock-by-video popup template with its own title and text.
engine::GameObject& buildUnlockPopup(Context& c, const std::string& name, const Localised& title,
                                     const Localised& text);
// The names screen of a group round ("PanelGrupoNombres"), hidden until the menu's group
// button opens it.
class GroupNamesPanel& buildGroupNames(Context& c, engine::GameObject& menu);
// The family-mode button of the menu, switched by holding it.
void buildFamilySwitch(Context& c, engine::GameObject& menu);
// The menu's larger-text and high-contrast buttons, shared with the other two games.
void buildReadingSwitches(Context& c, engine::GameObject& menu);
// The menu's two promotion buttons and their panels: the games catalogue with its filters (two
// of them unlocked by a rewarded video) and the more-games list.
void buildPromoPanels(Context& c, engine::GameObject& menu);
// A round camera button in the top right corner of `parent` that takes a picture of the screen
// for the screenshot review.
void photoButton(Context& c, engine::GameObject& parent);
// The word that a rewarded video closed early unlocked nothing, over the screens.
void buildClosedVideoNotice(Context& c);
// The share-screen layout, tagged "PANT_SHARE": present for the share picture, never seen.
void buildShareScreen(Context& c);
// A sharer of `layout`'s live picture with the message `text` and the store address, and the
// notice that says where a kept picture went.
shell::ShareScript& addSharer(Context& c, engine::GameObject& layout, const Localised& text);
// A big Yes or No button of a question, `x` from the centre, along the bottom of `parent`.
engine::GameObject& answerButton(Context& c, engine::GameObject& parent, const char* name,
                                 const char* label, const char* icon, engine::Color fill, float x);
// Places a question's text under the top row of `parent` and above its answer buttons.
void placeQuestionText(engine::GameObject& text);
// The names of a question's counter chip: the chip, its caption and its figure.
struct CounterChipNames {
    const char* chip;
    const char* label;
    const char* figure;
};
// A question's counter chip in the top left corner of `parent`, captioned by the localised text
// `caption`; returns the figure's object.
engine::GameObject& counterChip(Context& c, engine::GameObject& parent,
                                const CounterChipNames& names, const Localised& caption,
                                const char* figure);
// The round read-aloud button in the top right corner of `parent`.
engine::GameObject& readAloudButton(Context& c, engine::GameObject& parent, const char* name);
// The group round's screens: the category pick (under "PanelGrupoCategorias") and the round
// with its hand-over, result and summary (under "PanelGrupoRonda"), both hidden.
void buildGroupScreens(Context& c);
// The round's panel, returning to the category pick `pick`.
engine::GameObject& buildGroupRound(Context& c, engine::GameObject& pick);
// The round's result and summary views inside its card.
void buildGroupResult(Context& c, engine::GameObject& card, GroupRoundPlay& round);
void buildGroupSummary(Context& c, engine::GameObject& card, GroupRoundPlay& round);
// The catalogue records, the controller's numbers, colours, sounds and texts.
void configureCatalogue(Context& c);

} // namespace scene
} // namespace party

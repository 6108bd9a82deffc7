#pragma once

#include "engine/Engine.hpp"
#include "engine/audio/AudioClip.hpp"
#include "party/PartyContent.hpp"

namespace party {

class ControlaJuego;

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

    const Localised& text(std::string_view name) const { return content.text(name, engine.log()); }
    engine::audio::ClipPtr clip(const std::string& name) const;
};

// Arms the category screen's back key (and enables its component), as the back-key controller does
// when it closes a category panel; what a scene without that controller does itself.
void armCategoryBackKey(engine::GameObject* controller);

// The main menu (objetoJuegoInicio) with its play button, completed bar and language row.
void buildMenu(Context& c);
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
// The share-screen layout, tagged "PANT_SHARE": present for the share picture, never seen.
void buildShareScreen(Context& c);
// The catalogue records, the controller's numbers, colours, sounds and texts.
void configureCatalogue(Context& c);

} // namespace scene
} // namespace party

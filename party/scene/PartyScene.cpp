/*
 * Assembles the party scene in one pass: content and the player's packs are read first, then the
 * services, controller, canvas, sounds and screens are created and wired together. A Context local
 * to buildPartyScene carries the references that each builder works with, and the builders'
 * results end up as fields of the controller. The order of calls matters, because later builders
 * use what earlier ones made, such as the list of refused packs, the card template and the
 * language row. The catalogue is configured after the screens.
 */
#include "party/scene/PartyScene.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "party/AtrasCategorias.hpp"
#include "party/BackReleaseGuard.hpp"
#include "party/ControlaJuego.hpp"
#include "party/InitialPreferences.hpp"
#include "party/PackCategories.hpp"
#include "party/PackFolder.hpp"
#include "party/idioma.hpp"
#include "party/scene/PartySceneParts.hpp"
#include "party/scene/PartyStyle.hpp"
#include "party/scene/PartyWidgets.hpp"
#include "services/AdmobZorvik.hpp"
#include "services/RemoteConfigMain.hpp"
#include "shell/EstadoMusica.hpp"
#include "shell/fadeMusica.hpp"

namespace party {

namespace scene {

// An empty name stands for "no sound" and gives null without a load, so callers have to accept a
// null clip.
engine::audio::ClipPtr Context::clip(const std::string& name) const {
    return name.empty() ? nullptr : engine::audio::AudioClip::load(engine, name);
}

// Does nothing when the controller is null or lacks the component. The component is enabled before
// DesactivaAtrasCateg is called on it.
void armCategoryBackKey(engine::GameObject* controller) {
    if (auto* back = controller ? controller->getComponent<AtrasCategorias>() : nullptr) {
        back->setEnabled(true);
        back->DesactivaAtrasCateg();
    }
}

} // namespace scene

namespace {

using engine::GameObject;
using engine::ui::shape;
namespace w = widgets;

// The services the party game reaches through their singletons; they live across scenes, so
// after the boot scene these copies give way to the ones it started. Returns the ad manager's
// object that stays.
GameObject& buildServices(engine::Engine& e) {
    e.createObject("InitialPreferences").addComponent<InitialPreferences>();
    GameObject& remote = e.createObject("RemoteConfig");
    remote.setTag("REMOTE_CONFIG");
    remote.addComponent<services::RemoteConfigMain>();
    GameObject& ads = e.createObject(services::AdmobZorvik::kObjectName);
    ads.setTag(services::AdmobZorvik::kTag);
    ads.addComponent<services::AdmobZorvik>();
    // Read only after the component has been added, since the instance may belong to an object
    // from an earlier scene. Callers should keep the returned object rather than look one up by
    // name: the one created here may not be the one that stays.
    if (services::AdmobZorvik* survivor = services::AdmobZorvik::instance.get()) {
        return survivor->gameObject();
    }
    return ads;
}

// Soft glows on the deep background give the flat colour some depth.
void buildBackdrop(engine::Engine& e, GameObject& canvas) {
    GameObject& backdrop = w::panel(e, "Backdrop", canvas, style::kBackdrop, 0);
    engine::ui::stretch(backdrop);
    struct Glow {
        engine::Vec2 centre;
        float diameter;
    };
    // Centres count from the canvas's bottom left corner, as the anchor is {0, 0}. The first glow
    // has a radius of 450 around x = -120, so it spans -570 to 330 and more than half of it lies
    // off the left edge.
    for (const Glow& glow :
         {Glow{{-120, 1500}, 900}, Glow{{1040, 420}, 760}, Glow{{700, 1880}, 520}}) {
        GameObject& disc = w::disc(e, "Glow", backdrop, style::kGlow, glow.diameter);
        shape(disc).anchor({0, 0}).position(glow.centre);
        // Decoration only: a glow must not catch presses.
        disc.getComponent<engine::ui::Image>()->raycastTarget = false;
    }
}

constexpr float kMusicFadeSeconds = 0.6f;

// Makes two sources: one for effects, which starts without a clip and silent, and one that loops
// the menu music. The controller keeps both objects.
void buildSounds(scene::Context& c) {
    GameObject& sound = c.engine.createObject("Sound", &c.canvas);
    sound.setTag("Sound");
    sound.addComponent<engine::audio::AudioSource>().playOnAwake = false;
    c.game.objetoSonidos = sound;

    GameObject& music = c.engine.createObject("MenuMusic", &c.canvas);
    music.setTag(shell::EstadoMusica::kTag);
    auto& source = music.addComponent<engine::audio::AudioSource>();
    source.clip = c.clip(c.content.scene.music.menu);
    source.loop = true;
    source.volume = c.content.scene.music.volume;
    // Source, state and fader all get the same configured volume; change them together, or they
    // disagree about how loud the music may become.
    music.addComponent<shell::EstadoMusica>().volumenMaximo = c.content.scene.music.volume;
    // Fades in at the start, and out before the menu leaves for another game.
    auto& fader = music.addComponent<shell::fadeMusica>();
    fader.volumenMaximo = c.content.scene.music.volume;
    fader.tiempoFade = kMusicFadeSeconds;
    c.game.contenedorMusicMenu = music;
}

// Without a persistent folder there are no packs. Joining the folder name to an empty path would
// give a relative one, read from wherever the program was started.
std::vector<PackFolder::Entry> readPacks(engine::Engine& e) {
    const std::filesystem::path& data = e.paths().persistentData();
    return data.empty() ? std::vector<PackFolder::Entry>{}
                        : PackFolder::read(data / PackFolder::kFolderName, e.log());
}

} // namespace

void buildPartyScene(engine::Engine& e) {
    PartyContent content = PartyContent::load(e.resources(), e.log());
    const std::vector<PackFolder::Entry> packs = readPacks(e);
    // Packs join the categories here, long before configureCatalogue walks that list. The entries
    // themselves are kept, because the refused ones are reported further down.
    PackCategories::append(packs, content.text("packExplanation", e.log()), e.prefs(),
                           content.categories);
    // First of the scene's objects, so that it runs before every back handler.
    e.createObject("BackReleaseGuard").addComponent<BackReleaseGuard>();
    GameObject& ads = buildServices(e);

    GameObject& controller = e.createObject("ControlaJuego");
    controller.setTag("CONTROLA_JUEGO");
    auto& game = controller.addComponent<ControlaJuego>();
    auto& back = controller.addComponent<AtrasCategorias>();
    back.controlaJuegoObj = controller;
    back.admobZorvikObj = ads;

    GameObject& canvas = engine::ui::createCanvas(e, "Canvas");
    buildBackdrop(e, canvas);
    GameObject& templates = engine::ui::createUiObject(e, "Templates", canvas);
    // Parent of the card template and the question loaders; being inactive, it keeps them off the
    // screen.
    templates.setActive(false);

    // The click sound starts as null because loading it goes through the Context itself; the next
    // line fills it in before a builder can use it.
    scene::Context c{e, content, canvas, templates, game, nullptr, ads};
    c.click = c.clip(content.scene.sounds.click);
    // An entry without a pack was refused, and becomes a line of file name, colon and problem.
    // This must run before buildCategoryScreen, which sizes its notice from the list.
    for (const PackFolder::Entry& pack : packs) {
        if (!pack.pack) {
            c.refusedPacks.push_back(pack.file + ": " + pack.problem.describe());
        }
    }
    buildSounds(c);
    scene::buildBackKey(c);
    scene::buildRewardUnlock(c);
    scene::buildMenu(c);
    scene::buildCategoryScreen(c);
    scene::buildGroupScreens(c);
    game.prefabBotonCategoria = scene::buildCategoryButton(c);
    game.prefabJuegoPop = scene::buildGamePanel(c);
    game.ObjetoDesbloqueaVidCat = scene::buildUnlockPanel(c);
    scene::buildShareScreen(c);
    scene::configureCatalogue(c);
    // Needs an object called "LanguageRow" with an idioma component from an earlier step; whoever
    // renames that row must change this lookup too. The policy is built first, as its result is an
    // argument of buildIntro.
    auto* chooser = e.find("LanguageRow")->getComponent<idioma>();
    scene::buildIntro(c, scene::buildPolicy(c, *chooser));
}

} // namespace party

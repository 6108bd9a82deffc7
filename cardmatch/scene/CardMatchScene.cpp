/*
 * Builds the whole card-match scene in one pass. The screens come first and hand back pointers to
 * their parts; then the controller is created and those pointers, the sounds, the clips and the
 * colours are stored in its fields. Last, the menu and the won panel get readouts that pull
 * figures from the controller, which is why they can only be added once it exists.
 */
#include "cardmatch/scene/CardMatchScene.hpp"

#include "cardmatch/GameManager.hpp"
#include "cardmatch/ScoreReadout.hpp"
#include "cardmatch/scene/CardMatchScreens.hpp"
#include "cardmatch/scene/CardMatchStyle.hpp"
#include "cardmatch/scene/CardMatchWidgets.hpp"
#include "engine/Engine.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/RectShape.hpp"

namespace PairFlip {

namespace {

using engine::GameObject;

// One source per sound, on its own object under the controller.
engine::Ref<engine::audio::AudioSource> sound(engine::Engine& e, GameObject& parent,
                                              const std::string& name, const std::string& clip,
                                              float volume = 1, bool loop = false) {
    GameObject& holder = e.createObject(name, &parent);
    auto& source = holder.addComponent<engine::audio::AudioSource>();
    source.clip = engine::audio::AudioClip::load(e, clip);
    source.volume = volume;
    source.loop = loop;
    // Nothing sounds on creation; a source waits for an explicit play, which matters most for the
    // two looping music tracks.
    source.playOnAwake = false;
    return source;
}

// All sources hang under one "Sonidos" object below the controller. Only the two music tracks
// loop, at volume 0.55 so that the effects, at 0.9 or 1, stand out over them.
void wireSounds(engine::Engine& e, GameManager& game) {
    GameObject& sounds = e.createObject("Sonidos", &game.gameObject());
    game.sonidoPulsarCarta = sound(e, sounds, "sonidoPulsarCarta", "click2");
    game.sonidoParejaCorrecta = sound(e, sounds, "sonidoParejaCorrecta", "match", 0.9f);
    game.sonidoParejaFallida = sound(e, sounds, "sonidoParejaFallida", "nomatch");
    game.sonidoNivelLogrado = sound(e, sounds, "sonidoNivelLogrado", "star");
    game.soundScore = sound(e, sounds, "soundScore", "coin");
    game.sonidoNivelEmpieza = sound(e, sounds, "sonidoNivelEmpieza", "flip");
    game.sonidoPanelPerdistes = sound(e, sounds, "sonidoPanelPerdistes", "lose");
    game.sonidoFondoPartida = sound(e, sounds, "sonidoFondoPartida", "music_game", 0.55f, true);
    game.sonidoMenuPrincipal = sound(e, sounds, "sonidoMenuPrincipal", "music_menu", 0.55f, true);
    game.sonidoBoton = sound(e, sounds, "sonidoBoton", "click");
}

// Each chained assignment makes one clip and gives it to all the fields in the chain, so a change
// to that clip shows on every button or panel that uses it.
void wireClips(GameManager& game) {
    // Buttons dip and spring back; the panels' buttons send their panel away.
    game.AnimJugarMP = game.AnimSalirMP = game.AnimSalirJuego = game.AnimHomeJuego =
        widgets::pressClip();
    game.animEntradaPerdido = widgets::panelEnterClip();
    game.animSalePerdido = game.AnimJugarPerdido = game.AnimJugarTriunfo = game.AnimSalirPerdido =
        game.AnimSalirTriunfo = game.AnimHomeTriunfo = game.AnimHomePerdido =
            widgets::panelLeaveClip();
}

} // namespace

void buildCardMatchScene(engine::Engine& e) {
    engine::tween::install(e);
    GameObject& canvas = engine::ui::createCanvas(e, "Canvas");
    screens::buildBackground(e, canvas);
    const CardTexts texts = CardTexts::load(e);
    const screens::Menu menu = screens::buildMenu(e, canvas, texts);
    const screens::GamePanel panel = screens::buildGamePanel(e, canvas, texts);
    // The names follow the field order of EndPanelNames: root, final score, record, play, home,
    // exit. All are plain strings, so a swapped pair still compiles and would put a name on the
    // wrong part.
    const screens::EndPanel lost = screens::buildEndPanel(
        e, canvas,
        {"panelHasPerdido", "marcadorPuntosFinalesPanel", "marcadorScorePanel", "botonJugarPerdio",
         "botonHomePerdido", "botonSalirPerdido"},
        texts, true);
    const screens::EndPanel won =
        screens::buildEndPanel(e, canvas,
                               {"panelHasTriunfado", "PuntosTriunfo", "RecordTriunfo",
                                "botonJugarTriunfado", "botonHomeTriunfado", "botonSalirTriunfado"},
                               texts, false);
    GameObject& cardTemplate = screens::buildCardTemplate(e, canvas);
    // The end panels and the card template are hidden by their own builders and the game panel is
    // hidden here, which leaves the menu as the one screen active at the start.
    panel.root->setActive(false);

    GameObject& holder = e.createObject("GameManager");
    auto& game = holder.addComponent<GameManager>();
    wireSounds(e, game);
    wireClips(game);
    game.colorNormal = style::kWhite;
    game.colorError = style::kClockError;
    game.colorCorazonBueno = style::kWhite;
    game.colorCorazonMalo = style::kHeartBroken;

    game.menuPrincipal = *menu.root;
    game.botonStartMenuPrincipal = *menu.play;
    game.botonSalirMenuPrincipal = *menu.exit;
    game.BotonReiniciarScore = *menu.resetRecord;

    game.ObjetoPanel = *panel.root;
    game.marcadorTiempoJuego = *panel.clock;
    game.marcadorNivelJuego = *panel.level;
    game.marcadorPuntosJuego = *panel.score;
    // Two controller fields share this one label: marcadorPuntosJuego and scoreLabel both point at
    // the score figure.
    game.scoreLabel = *panel.score;
    // The hearts run from left to right: corazon1 is hearts[0], the leftmost.
    game.corazon1 = *panel.hearts[0];
    game.corazon2 = *panel.hearts[1];
    game.corazon3 = *panel.hearts[2];
    game.corazon4 = *panel.hearts[3];
    game.corazon5 = *panel.hearts[4];
    game.botonHomeJuego = *panel.home;
    game.botonSalirJuego = *panel.exit;
    game.grid = *panel.grid;
    game.cardPrefab = cardTemplate;

    game.panelHasPerdido = *lost.root;
    game.marcadorPuntosFinalesPanel = *lost.finalScore;
    game.marcadorScorePanel = *lost.record;
    game.botonJugarPerdio = *lost.play;
    game.botonHomePerdido = *lost.home;
    game.botonSalirPerdido = *lost.exit;

    // The won panel's two figures are not given to the controller, unlike the lost panel's; a
    // ScoreReadout below fills them.
    game.panelHasTriunfado = *won.root;
    game.botonJugarTriunfado = *won.play;
    game.botonHomeTriunfado = *won.home;
    game.botonSalirTriunfado = *won.exit;

    // Only recordText is set here. The readout's scoreText stays empty and is skipped, as the menu
    // shows no last score.
    auto& menuRecord = menu.root->addComponent<ScoreReadout>();
    menuRecord.gameManager = game;
    menuRecord.recordText = *menu.record;
    auto& wonFigures = won.root->addComponent<ScoreReadout>();
    wonFigures.gameManager = game;
    wonFigures.scoreText = *won.finalScore;
    wonFigures.recordText = *won.record;
}

} // namespace PairFlip

/*
 * Registers one scene for each entry of the level table and builds a scene when it is asked for. A
 * LevelContext carries pointers from step to step: the config comes first, then the content, the
 * controllers, the world, the HUD and the popups, with later steps using what earlier ones stored
 * there. Components that need objects made after them are linked at the end. The table is loaded
 * inside the registration callback and kept alive by the scene builders that share it.
 */
#include "ballgame/scene/LevelScene.hpp"

#include "ballgame/ConfiEscena.hpp"
#include "ballgame/ContenidoNivel.hpp"
#include "ballgame/Names.hpp"
#include "ballgame/ballsGenerator.hpp"
#include "ballgame/controlEfectos.hpp"
#include "ballgame/magics.hpp"
#include "ballgame/questionGenerator.hpp"
#include "ballgame/scene/BallStyle.hpp"
#include "ballgame/scene/LevelParts.hpp"
#include "ballgame/scoreControll.hpp"
#include "ballgame/settingEnJuego.hpp"
#include "engine/Prefs.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/UiSystem.hpp"
#include "shell/AtrasAndroid.hpp"

#include <memory>

namespace ballgame {
namespace {

using engine::GameObject;

// The scene the back key and the menu buttons lead to until the ball game has menus of its own.
constexpr const char* kLeaveScene = "mainMenuScene";

// Fills three lists in step: entry i of each belongs to icon i, and the same index is the ballId
// and questionId the world gives that icon. An icon left out of one list would shift the rest.
void buildContent(LevelContext& c) {
    GameObject& holder = c.e.createObject("ContenidoNivel");
    auto& content = holder.addComponent<ContenidoNivel>();
    content.nombreContenido = c.level.contenido;
    for (const LevelIcon& icon : c.icons) {
        content.texturaDeLosIconos.push_back(icon.emoji);
        content.preguntasDeLosIconos1Esp.push_back(icon.text[0]);
        content.preguntasDeLosIconos1Ing.push_back(icon.text[1]);
    }
    c.config->ContenidoNivel = holder;
}

// Goes first among the builders, since the others write to c.config.
void buildConfig(LevelContext& c) {
    GameObject& holder = c.e.createObject(names::kConfigurador);
    c.config = &holder.addComponent<ConfiEscena>();
    ConfiEscena& k = *c.config;
    const LevelEntry& l = c.level;
    // The name is picked from the level's texts here, so the start popup can show it as it is.
    k.nombreCategoria = c.texts.pick(l.nombreCategoria);
    k.nombreEscena = l.nombreEscena;
    k.nombreEscenaSiguiente = l.nombreEscenaSiguiente;
    k.numeroNivel = l.numeroNivel;
    k.KeyNivel = l.KeyNivel;
    k.KeyNivelSiguienteDesbloquea = l.KeyNivelSiguienteDesbloquea;
    k.KeyCompletadoNiveles = l.KeyCompletadoNiveles;
    k.KeyCompletadoEstrellas = l.KeyCompletadoEstrellas;
    k.KeyEstrellasNivel = l.KeyEstrellasNivel;
    k.keyScore = l.keyScore;
    k.keyHighScore = l.keyHighScore;
    k.numeroBubbles = l.numeroBubbles;
    k.tamanoDeLasBolas = l.tamanoDeLasBolas;
    k.velocidadEntreIconos = l.velocidadEntreIconos;
    k.numeroBolasCaenComienza = l.numeroBolasCaenComienza;
    k.tiempoPuertaConf = l.tiempoPuertaConf;
    k.tiempoRotacionBolas = 0.4f;
    k.ponerIconosDerechos = true;
    k.musicaFondo = engine::audio::AudioClip::load(c.e, "music_game");
    k.musicaGanador = engine::audio::AudioClip::load(c.e, "music_menu");
    k.musicaGameOver = engine::audio::AudioClip::load(c.e, "music_categories");
    k.volumenMusicaFondo = 0.5f;
    k.MensajesCuandoPierdes = c.texts.gameOverMessages;
    // Exactly four messages are kept: three are padded with an empty one, and of six the last two
    // are dropped.
    k.MensajesCuandoPierdes.resize(4);
}

// A player new to the ball game starts with a few of each power-up, as its saved state does.
void giveFirstPowerUps(engine::Prefs& prefs) {
    constexpr int kFirstStock = 5;
    for (const char* key : {magics::kHourglassKey, magics::kMagnetKey, magics::kWingsKey}) {
        // Tests for the key and not for its value, so a player who has used up a power-up and has
        // 0 stored is not given five more on the next level.
        if (!prefs.has(key)) {
            prefs.setInt(key, kFirstStock);
        }
    }
}

void buildControllers(LevelContext& c) {
    giveFirstPowerUps(c.e.prefs());
    GameObject& music = c.e.createObject("MusicaFondo");
    auto& source = music.addComponent<engine::audio::AudioSource>();
    source.loop = true;
    source.playOnAwake = false;
    source.volume = 0; // heard only when the music switch is on
    // Kept for the popups, whose music components refer to this object.
    c.music = &music;
    c.config->objetoMusicaFondo = music;

    GameObject& setting = c.e.createObject(names::kControladorSetting);
    c.setting = &setting.addComponent<settingEnJuego>();
    c.setting->objetoConMusica = music;

    GameObject& score = c.e.createObject(names::kControlScore);
    score.addComponent<engine::audio::AudioSource>().playOnAwake = false;
    c.score = &score.addComponent<scoreControll>();
    c.score->objetoConfiguradorEscena = c.config->gameObject();
    c.config->objetoControlScrore = score;

    GameObject& powers = c.e.createObject(names::kControlMagic);
    powers.addComponent<engine::audio::AudioSource>().playOnAwake = false;
    c.powers = &powers.addComponent<magics>();
    c.powers->magicErrorSound = engine::audio::AudioClip::load(c.e, "click2");
    c.powers->magicEffectSound = engine::audio::AudioClip::load(c.e, "unlock");
    c.powers->colorContadorActivo = style::kCountdownLive;
    c.powers->colorContadorDesactivo = style::kCountdownPale;
    c.config->objetoControlMagic = powers;

    GameObject& back = c.e.createObject("AtrasAndroid");
    back.addComponent<shell::AtrasAndroid>().nombreEscena = kLeaveScene;
}

} // namespace

void buildLevelScene(engine::Engine& e, const LevelTable& table, const LevelEntry& level) {
    engine::tween::install(e);
    LevelContext c{e, level, table.iconsOf(level), SceneTexts::load(e)};
    const auto* ui = e.services().get<engine::ui::UiSystem>();
    // The view must be set before buildWorld, which takes the camera's height and size from it.
    // Without a UiSystem the text scale is 1.
    c.view = LevelView(levelparts::topBarGrowth(ui ? ui->readability().textScale : 1));
    c.canvas = &engine::ui::createCanvas(e, "Canvas");
    buildConfig(c);
    buildContent(c);
    buildControllers(c);
    levelparts::buildWorld(c);
    levelparts::buildHud(c);
    levelparts::buildPopups(c);
    // These links wait until here because buildWorld creates the generator, the driver and the
    // effects, after buildControllers has made the components that refer to them.
    c.powers->ballsGenerator = c.generator->gameObject();
    c.powers->questionGenerator = c.driver->gameObject();
    c.powers->generadorDePreguntas = c.driver->gameObject();
    c.powers->controlEfectos = c.effects->gameObject();
    c.score->generadorEsferas = c.generator->gameObject();
    c.score->generadorPreguntas = c.driver->gameObject();
    c.config->objetoControladorVelocidad = c.generator->gameObject();
    c.config->objetoQueContieneArrayIconos = c.generator->gameObject();
    c.config->objetoQueContieneArrayPreguntas = c.driver->gameObject();
    // Switched off after the links are made; the generator stays idle until something activates
    // it.
    c.generator->gameObject().setActive(false);
}

void registerBallScenes(engine::Engine& e) {
    // The level table is read when a level scene is first looked for: a run of another game never
    // reads it.
    e.registerSceneFamily([&e] {
        // The table is shared because the builders outlive this callback; a reference to a local
        // would be left dangling.
        auto table = std::make_shared<LevelTable>(LevelTable::load(e.resources(), e.log()));
        std::vector<std::pair<std::string, engine::SceneBuilder>> scenes;
        for (const LevelEntry& level : table->levels()) {
            scenes.emplace_back(level.nombreEscena,
                                [table, name = level.nombreEscena](engine::Engine& en) {
                                    // The level is looked up again by name at build time, and for
                                    // a name that is not found nothing is built.
                                    if (const LevelEntry* found = table->find(name)) {
                                        buildLevelScene(en, *table, *found);
                                    }
                                });
        }
        return scenes;
    });
}

} // namespace ballgame

/*
 * Loads the party scene in a test engine and checks what it has put together: the categories and
 * their popups, the language flags, and the links between the back key, the exit confirmation, the
 * ads and the unlock object. startParty registers and loads the scene and runs its first frames,
 * after which most tests reach the result through ControlaJuego::instance. Preferences that the
 * start-up should see, and a different content folder, have to be given before that call. The last
 * tests go further in time, sending back-key events and loading the scene a second time in the
 * same engine.
 */
#include "party/scene/PartyScene.hpp"

#include "engine/Prefs.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSetup.hpp"
#include "party/AtrasCategorias.hpp"
#include "party/ControlaJuego.hpp"
#include "party/ControladorJuegoVerdades.hpp"
#include "party/EstadoCategoriaBloq.hpp"
#include "party/LanguageMark.hpp"
#include "services/ActivaDesbloqueo.hpp"
#include "services/AdmobZorvik.hpp"
#include "services/PrecargaVideoRecomp.hpp"
#include "shell/AsignaPanelSalir.hpp"
#include "shell/CambiandoMusicaPanel.hpp"
#include "shell/Popup.hpp"
#include "shell/PopupOpener.hpp"
#include "shell/botonAtrasAndroid.hpp"
#include "shell/salirandroid.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using party::ControlaJuego;

// Copies the text of each line whose level is not Info, in the order of the log.
std::vector<std::string> warnings(const engine::Log& log) {
    std::vector<std::string> found;
    for (const auto& line : log.lines()) {
        if (line.level != engine::LogLevel::Info) {
            found.push_back(line.text);
        }
    }
    return found;
}

// The scene has to be registered under its name before it can be loaded by it. The three frames
// let the new objects start up before a test looks at them.
void startParty(testkit::TestEngine& t) {
    engine::ui::installUi(t.engine());
    t->registerScene("party", party::buildPartyScene);
    t->loadScene("party");
    t.step(3);
}

TEST(PartyScene, BuildsEveryCategoryFromTheShippedContent) {
    testkit::TestEngine t;
    startParty(t);
    ControlaJuego* game = ControlaJuego::instance.get();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->categoriaDatos.size(), 8u);
    // One button and one popup are expected for each record, so both counts follow the eight
    // asserted above.
    EXPECT_EQ(game->contentPanelCat->childCount(), 8u);
    EXPECT_EQ(game->contentCatPopus->childCount(), 8u);
    for (const party::ItemCategoria& record : game->categoriaDatos) {
        auto* round = record.popupJuegoCategoria->getComponent<party::ControladorJuegoVerdades>();
        ASSERT_NE(round, nullptr) << record.KeyCateBoton;
        EXPECT_GE(round->preguntas.size(), 50u) << record.KeyCateBoton;
        EXPECT_EQ(round->valorDosMin, 25);
        EXPECT_EQ(round->valorMinEstrella3, 80);
        EXPECT_TRUE(round->prefabPanelPregunta);
        // Every category's icon is a sprite that ships.
        EXPECT_TRUE(std::filesystem::exists(engine::Resources::defaultRoot() / "sprites" /
                                            (record.iconoBotonCat + ".png")))
            << record.iconoBotonCat;
    }
    // has is used for the second key because getInt would give its default for a missing key,
    // which could not be told from a stored 0.
    EXPECT_EQ(t->prefs().getInt("CAT_GENERAL", 0), 1);
    EXPECT_FALSE(t->prefs().has("CAT_COCHINADAS"));
    EXPECT_EQ(game->keyNumeroDeCategoriasCompletadas, "CATEGORIAS_COMPLETADAS");
    // The second number is the count of categories, so adding one to the content changes this text
    // as well as the counts above.
    EXPECT_EQ(game->marcadorCantCategor->getComponent<engine::ui::Text>()->text, "0/8");
    // The scene's own content, wiring, sounds and pictures are complete; what the services say
    // about the network is theirs.
    for (const std::string& line : warnings(t->log())) {
        // The names are matched as fragments anywhere in the line, so "Controlador" also catches a
        // message naming ControladorJuegoVerdades.
        for (const char* mine : {"party content", "ControlaJuego", "Controlador", "Modificador",
                                 "Estadisticas", "EstadoCategoria", "AccionBotonCat", "audio"}) {
            EXPECT_EQ(line.find(mine), std::string::npos) << line;
        }
    }
}

TEST(PartyScene, OnlyTheChosenLanguagesFlagIsMarked) {
    testkit::TestEngine t;
    startParty(t);
    // The preference changes while the scene is running, and one frame has to be enough for the
    // flags to follow. Comparing each flag with the language also checks that the mark of the
    // previous round has gone out.
    for (int language : {3, 6, 9}) {
        t->prefs().setInt("IDIOMA", language);
        t.step();
        std::vector<party::LanguageMark*> flags = t->findObjectsOfType<party::LanguageMark>();
        ASSERT_EQ(flags.size(), 7u);
        for (party::LanguageMark* flag : flags) {
            EXPECT_EQ(flag->mark->activeSelf(), flag->language == language)
                << language << " " << flag->gameObject().name();
        }
    }
}

TEST(PartyScene, StillStartsWithoutItsContent) {
    // Declared before the engine so that it outlives it: locals are destroyed in reverse order,
    // and the engine uses this folder as its content root.
    testkit::TempFolder empty;
    testkit::TestEngine t(1, empty.path());
    startParty(t);
    ControlaJuego* game = ControlaJuego::instance.get();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->categoriaDatos.empty());
    EXPECT_TRUE(t.logHas("content/party.json is missing"));
    EXPECT_TRUE(game->objetoJuegoInicio->activeSelf());
    // Nothing is checked afterwards; the extra second only has to run through without the empty
    // category list bringing the scene down.
    t.advance(1);
}

// With withPress false only the release is sent, as when the key went down before the scene was
// there to see it.
void pressBack(testkit::TestEngine& t, bool withPress = true) {
    auto* input = t->services().get<engine::input::Input>();
    if (withPress) {
        input->push(engine::input::BackDown{});
        t.step();
    }
    input->push(engine::input::BackUp{});
    t.step();
}

TEST(PartyScene, WiresTheBackKeyTheExitConfirmationAndTheRewardedUnlock) {
    testkit::TestEngine t;
    startParty(t);
    ControlaJuego* game = ControlaJuego::instance.get();
    ASSERT_NE(game, nullptr);
    engine::GameObject* controller = game->objetoAtrasJuegoActivo.get();
    ASSERT_NE(controller, nullptr);
    auto* back = controller->getComponent<shell::botonAtrasAndroid>();
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->esBotonSalir);
    EXPECT_EQ(back->botonAtras.get(), controller);
    auto* opener = controller->getComponent<shell::PopupOpener>();
    ASSERT_NE(opener, nullptr);
    ASSERT_TRUE(opener->popupPrefab);
    EXPECT_TRUE(opener->popupPrefab->getComponent<shell::Popup>());
    // The exit confirmation is a popup without the component through which the other popups report
    // to the controller.
    EXPECT_FALSE(opener->popupPrefab->getComponent<shell::AsignaPanelSalir>());
    auto quitters = t->findObjectsOfType<shell::salirandroid>();
    // Exactly one is asserted before the list is indexed; a second one would have to be linked to
    // the controller too.
    ASSERT_EQ(quitters.size(), 1u);
    EXPECT_EQ(quitters[0]->objetoAtrasAndroid.get(), controller);
    auto* categoryBack = game->getComponent<party::AtrasCategorias>();
    ASSERT_EQ(categoryBack->botonesAtrasAndroid.size(), 1u);
    EXPECT_EQ(categoryBack->botonesAtrasAndroid[0].get(), controller);

    services::AdmobZorvik* ads = services::AdmobZorvik::instance.get();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->gameObject().name(), "admob zorvik");
    EXPECT_EQ(ads->objetoControlaAtras.get(), controller);
    engine::GameObject* unlock = game->objetoRecompensaVideo.get();
    ASSERT_NE(unlock, nullptr);
    EXPECT_EQ(ads->objetoActivaRecompensa.get(), unlock);
    auto* unlocks = unlock->getComponent<services::ActivaDesbloqueo>();
    ASSERT_NE(unlocks, nullptr);
    EXPECT_TRUE(unlocks->SonidoDesbloqueo);
    // The sound is assigned but must wait for an unlock: with playOnAwake set it would play as
    // soon as the object wakes.
    EXPECT_FALSE(unlock->getComponent<engine::audio::AudioSource>()->playOnAwake);

    // Every popup with a back-key level reports to the controller; the category panels get it
    // when the catalogue is built from their template, which needs none.
    engine::GameObject* canvas = t->find("Canvas");
    ASSERT_NE(canvas, nullptr);
    auto registered = canvas->getComponentsInChildren<shell::AsignaPanelSalir>(true);
    // At least two popups besides those of the categories: with the eight shipped categories, 2 +
    // 8 = 10 or more.
    EXPECT_GE(registered.size(), 2u + game->categoriaDatos.size());
    for (auto* exit : registered) {
        // The exemption goes by exact name, so a renamed template would be checked like the rest,
        // and another panel given this name would escape the check.
        if (exit->gameObject().name() == "GamePanel") {
            continue;
        }
        EXPECT_EQ(exit->objAtrasAndroid.get(), controller) << exit->gameObject().name();
    }
    EXPECT_TRUE(game->ObjetoDesbloqueaVidCat->getComponent<services::PrecargaVideoRecomp>());
    for (const party::ItemCategoria& record : game->categoriaDatos) {
        auto* music = record.popupJuegoCategoria->getComponent<shell::CambiandoMusicaPanel>();
        ASSERT_NE(music, nullptr);
        // Each category's popup has to refer to the one menu music object and clip that the game
        // holds, not to copies of its own.
        EXPECT_EQ(music->objetoMusicaMenu.get(), game->contenedorMusicMenu.get());
        EXPECT_EQ(music->musicaMenu, game->musicaQueSuenaEnMenu);
    }
}

TEST(PartyScene, ABackReleaseWhosePressCameBeforeTheSceneOpensNothing) {
    testkit::TestEngine t;
    t->prefs().setInt("POLITIC NEW", 1);
    startParty(t);
    t.advance(8);
    ASSERT_TRUE(t->find("PlayButton"));
    pressBack(t, false);
    t.advance(0.5);
    EXPECT_FALSE(t->find("ExitConfirm(Clone)"));
    // The full press is the counterpart of the lone release: it shows that the key does open the
    // confirmation at this point, so the earlier absence was due to the missing press.
    pressBack(t);
    t.advance(0.5);
    EXPECT_TRUE(t->find("ExitConfirm(Clone)"));
}

TEST(PartyScene, ComingBackInTheSameRunShowsTheMenuAtOnce) {
    testkit::TestEngine t;
    t->prefs().setInt("POLITIC NEW", 1);
    startParty(t);
    EXPECT_TRUE(t->find("LogoScreen"));
    // The same engine loads the scene again, so what the first run left behind is still there.
    // Three frames then have to be enough for the menu, without the eight seconds the first
    // start-up is given elsewhere.
    t->loadScene("party");
    t.step(3);
    EXPECT_FALSE(t->find("IntroLayer"));
    EXPECT_TRUE(t->find("PlayButton"));
    // Fetched only after the second load, so that it belongs to the scene now running. Eight
    // children, not sixteen, show that the grid was built once for it.
    ControlaJuego* game = ControlaJuego::instance.get();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->contentPanelCat->childCount(), 8u);
}

} // namespace

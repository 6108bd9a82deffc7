/*
 * Drives the ball game's menus with simulated taps, back keys and time, and checks which buttons
 * respond, when the next scene loads and how panels and popups block the menu. The fixture
 * registers two tiny scenes that count their loads, and builds a controller with three panels
 * linked to it in both directions. A test taps points on the canvas, advances the clock past a
 * delay, then reads the controller's flags and the load counters. A second fixture adds physics, a
 * camera and world input for the controller whose buttons are objects in the world.
 */
#include "ballgame/BloqueaMenu.hpp"
#include "ballgame/botonGeneric.hpp"
#include "ballgame/introScene.hpp"
#include "ballgame/mainMenuController.hpp"
#include "ballgame/mainMenuController1.hpp"
#include "ballgame/menuRanking.hpp"
#include "ballgame/menuSettings.hpp"
#include "ballgame/menuTienda.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/ui/Animator.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/WorldInput.hpp"
#include "shell/AtrasAndroid.hpp"
#include "shell/cambioDeScena.hpp"
#include "tests/engine/ui/UiFixture.hpp"

#include <gtest/gtest.h>

namespace {

using namespace ballgame;
using engine::GameObject;
using engine::Vec2;

// The render stage of these tests: just the immediate-mode layer.
class GuiOnlyStage : public engine::FrameStage {
public:
    void run(engine::Engine& e) override { e.runGui(); }
};

// A canvas point in the middle of a screen area given in fractions.
Vec2 at(float x, float y, float w, float h) {
    return {(x + w / 2) * 1080, (y + h / 2) * 1920};
}
// These areas have to match the ones the menu uses. For play, the centre is (0.25 + 0.25) * 1080 =
// 540 across and (0.6 + 0.075) * 1920 = 1296 down.
const Vec2 kPlay = at(0.25f, 0.6f, 0.5f, 0.15f);
const Vec2 kShop = at(0.08f, 0.83f, 0.18f, 0.15f);
const Vec2 kRanking = at(0.74f, 0.83f, 0.18f, 0.15f);
const Vec2 kSettings = at(0.85f, 0.01f, 0.14f, 0.12f);
const Vec2 kPanelClose = at(0.01f, 0.02f, 0.13f, 0.07f);

class MenuTest : public uitest::UiFixture {
protected:
    MenuTest() {
        // The engine gets a plain pointer to a member of this fixture, so the destructor has to
        // clear it again.
        engine().stages().render = &stage;
        engine().registerScene("scene1Prueba", [this](engine::Engine& e) {
            ++levelLoads;
            e.createObject("Level");
        });
        engine().registerScene("mainMenuScene", [this](engine::Engine& e) {
            ++menuLoads;
            e.createObject("Menu");
        });
    }
    // The stage member is destroyed before the base fixture that provides the engine, so the
    // pointer must be gone by then.
    ~MenuTest() override { engine().stages().render = nullptr; }

    template <class Panel>
    Panel& panel(const std::string& name, GameObject& menuObject) {
        GameObject& o = engine::ui::createUiObject(engine(), name, canvas);
        // The slide distance of 1080 is the full canvas width.
        o.addComponent<engine::ui::Animator>(MenuPanel::slideController({0, 0}, {1080, 0}));
        auto& p = o.addComponent<Panel>();
        p.controladorMenuPrincipal = menuObject;
        return p;
    }

    // The controller's object is made first because each panel needs it as its back reference; the
    // panel objects are then handed to the controller. The raw pointers kept in the fixture belong
    // to objects of the scene, so they must not be used once a scene load has removed them.
    template <class Controller>
    Controller& menu() {
        GameObject& o = engine().createObject("MainMenu");
        auto& m = o.addComponent<Controller>();
        shop = &panel<menuTienda>("Tienda", o);
        ranking = &panel<menuRanking>("Ranking", o);
        settings = &panel<menuSettings>("Settings", o);
        m.panelShopping = shop->gameObject();
        m.panelRanking = ranking->gameObject();
        m.panelSettings = settings->gameObject();
        return m;
    }

    // Press and release each get a frame of their own, so the code under test sees two separate
    // events.
    void back() {
        input().push(engine::input::BackDown{});
        t.step();
        input().push(engine::input::BackUp{});
        t.step();
    }

    GuiOnlyStage stage;
    int levelLoads = 0;
    int menuLoads = 0;
    menuTienda* shop = nullptr;
    menuRanking* ranking = nullptr;
    menuSettings* settings = nullptr;
};

// Each panel in a fresh fixture: the play press at the end loads the level, which takes the
// canvas of the fixture with it.
class PanelBlockTest : public MenuTest, public ::testing::WithParamInterface<Vec2> {};

TEST_P(PanelBlockTest, APanelBlocksTheMenuWhileOpenAndForAQuarterSecondAfterItCloses) {
    const Vec2 opener = GetParam();
    auto& m = menu<mainMenuController>();
    tap(opener);
    EXPECT_FALSE(m.botonesMenuActivos);
    // Sliding in: its close button does not respond yet.
    tap(kPanelClose);
    // After 0.3 s the slide is over. The menu is still blocked, which shows that the early close
    // tap was ignored.
    t.advance(0.3);
    ASSERT_FALSE(m.botonesMenuActivos);
    // Open: the menu's play button underneath is dead.
    tap(kPlay);
    // One second is longer than the three quarters of a second a play press takes to load the
    // level, so a press that got through would show in levelLoads.
    t.advance(1);
    EXPECT_EQ(levelLoads, 0);
    EXPECT_FALSE(m.cargandoJuego());
    // Closed: still blocked while it slides away.
    tap(kPanelClose);
    // The two waits of 0.15 s lie on either side of the quarter second: at 0.15 s the menu is
    // still blocked, at 0.30 s it is free.
    t.advance(0.15);
    EXPECT_FALSE(m.botonesMenuActivos);
    tap(kPlay);
    EXPECT_FALSE(m.cargandoJuego());
    t.advance(0.15);
    EXPECT_TRUE(m.botonesMenuActivos);
    tap(kPlay);
    EXPECT_TRUE(m.cargandoJuego());
    t.advance(1);
    EXPECT_EQ(levelLoads, 1);
}

// The same steps run once for each opener, so the three panels have to keep the same timing and
// the same close area.
INSTANTIATE_TEST_SUITE_P(ShopRankingSettings, PanelBlockTest,
                         ::testing::Values(kShop, kRanking, kSettings));

TEST_F(MenuTest, PanelsSlideByTheirTwoBoolsAndOnlyAnOpenPanelTakesTheBackKey) {
    auto& m = menu<mainMenuController>();
    auto* slide = shop->gameObject().getComponent<engine::ui::Animator>();
    tap(kShop);
    EXPECT_TRUE(slide->getBool("entrarSetting"));
    EXPECT_FALSE(slide->getBool("salirSetting"));
    t.advance(0.3);
    EXPECT_TRUE(shop->estoyEnPantalla);
    EXPECT_TRUE(slide->isInState("Entrando"));
    // The back key closes the panel only because it has finished sliding in. The two bools swap
    // values, and estoyEnPantalla drops once the slide out is over.
    back();
    EXPECT_FALSE(slide->getBool("entrarSetting"));
    EXPECT_TRUE(slide->getBool("salirSetting"));
    t.advance(0.3);
    EXPECT_FALSE(shop->estoyEnPantalla);
    EXPECT_TRUE(m.botonesMenuActivos);
    EXPECT_TRUE(slide->isInState("Saliendo"));
}

TEST_F(MenuTest, PlayPressedTwiceLoadsTheLevelOnceAfterThreeQuartersOfASecond) {
    auto& m = menu<mainMenuController>();
    tap(kPlay);
    tap(kPlay);
    // The checks at about 0.6 s and 0.9 s enclose the 0.75 s delay. A second tap that started its
    // own load would give a count of 2.
    t.advance(0.6);
    EXPECT_EQ(levelLoads, 0);
    t.advance(0.3);
    EXPECT_EQ(levelLoads, 1);
    (void)m;
}

TEST_F(MenuTest, TheButtonsWithoutAPanelRunWhatTheSceneGaveThem) {
    auto& m = menu<mainMenuController>();
    int powers = 0, prizes = 0, exits = 0;
    m.accionPoderes = [&] { ++powers; };
    m.accionPremios = [&] { ++prizes; };
    m.accionSalir = [&] { ++exits; };
    // The lower buttons are 0.18 wide and start at 0.3 and 0.52, so the centres 0.39 and 0.61 each
    // hit just one of them.
    tap(at(0.3f, 0.83f, 0.18f, 0.15f));
    tap(at(0.52f, 0.83f, 0.18f, 0.15f));
    tap(at(0.01f, 0.01f, 0.14f, 0.12f));
    // The challenge area does nothing.
    tap(at(0.5f, 0.01f, 0.34f, 0.12f));
    EXPECT_EQ(powers, 1);
    EXPECT_EQ(prizes, 1);
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(m.botonesMenuActivos);
}

TEST_F(MenuTest, ShopPacksShrinkForAMomentAndGiveTheirPackSettingsRowsRunTheirSwitch) {
    menu<mainMenuController>();
    GameObject& pack = engine::ui::createUiObject(engine(), "Monedas", canvas);
    // The uneven scale shows that the shrink multiplies the pack's own scale: 2 * 0.85 = 1.7 and 1
    // * 0.85 = 0.85. Setting a fixed scale would fail here, and so would restoring to 1 instead of
    // 2.
    pack.transform().localScale = {2, 1, 1};
    pack.addComponent<botonGeneric>();
    shop->botonMonedas = pack;
    int given = 0;
    shop->accionesPaquetes[0] = [&] { ++given; };
    t.step();
    tap(kShop);
    t.advance(0.3);
    tap(at(0.08f, 0.29f, 0.84f, 0.15f));
    EXPECT_EQ(given, 1);
    EXPECT_FLOAT_EQ(pack.transform().localScale.x, 1.7f);
    EXPECT_FLOAT_EQ(pack.transform().localScale.y, 0.85f);
    t.advance(0.25);
    EXPECT_FLOAT_EQ(pack.transform().localScale.x, 2);
    EXPECT_FLOAT_EQ(pack.transform().localScale.y, 1);
    // A pack the scene left without a gift only plays its effect.
    tap(at(0.08f, 0.46f, 0.84f, 0.15f));
    EXPECT_EQ(given, 1);

    tap(kPanelClose);
    // The shop has to slide out and the quarter second of blocking has to pass before the settings
    // button responds.
    t.advance(0.6);
    int language = 0;
    // Only row 1 gets an action. Both rows are tapped, so a count of 1 also shows that row 0 does
    // not run its neighbour's action.
    settings->filas[1] = [&] { ++language; };
    tap(kSettings);
    t.advance(0.3);
    tap(at(0.1f, menuSettings::rowArea(0, 1).y, 0.8f, 0.1f));
    tap(at(0.1f, menuSettings::rowArea(1, 1).y, 0.8f, 0.1f));
    EXPECT_EQ(language, 1);
}

TEST_F(MenuTest, APopupOverTheMenuStopsItsButtonsAndThoseOfAnOpenPanelUntilAMomentAfterItGoes) {
    auto& m = menu<mainMenuController>();
    int given = 0;
    // Pack areas are 0.17 apart: index 0 starts at 0.29, so index 2 starts at 0.29 + 2 * 0.17 =
    // 0.63, the height tapped below.
    shop->accionesPaquetes[2] = [&] { ++given; };
    tap(kShop);
    t.advance(0.3);
    GameObject& popup = engine().createObject("Popup");
    // The popup is inactive while its component is added and linked, so the controller reference
    // is already set when the popup turns active.
    popup.setActive(false);
    popup.addComponent<BloqueaMenu>().controladorMenuPrincipal = m.gameObject();
    popup.setActive(true);
    // The pack under the popup, then the panel's close.
    tap(at(0.08f, 0.63f, 0.84f, 0.15f));
    tap(kPanelClose);
    EXPECT_EQ(given, 0);
    EXPECT_TRUE(shop->estoyEnPantalla);
    // The tap right after the popup goes is still refused; the same tap 0.3 s later gives the
    // pack.
    popup.setActive(false);
    tap(at(0.08f, 0.63f, 0.84f, 0.15f));
    EXPECT_EQ(given, 0);
    t.advance(0.3);
    tap(at(0.08f, 0.63f, 0.84f, 0.15f));
    EXPECT_EQ(given, 1);
}

class MenuWorldTest : public MenuTest {
protected:
    MenuWorldTest() {
        // Physics and world input are installed before a test creates its blocks. Without gravity
        // nothing falls, so the positions given to block() stay valid for the touches.
        engine::physics::PhysicsWorld::install(engine()).setGravity({0, 0});
        engine::world::WorldInput::install(engine());
        GameObject& cam = engine().createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().localPosition = {0, 0, -10};
        camera = &cam.addComponent<engine::world::Camera>();
    }
    GameObject& block(const std::string& name, Vec2 pos) {
        GameObject& o = engine().createObject(name);
        o.transform().localPosition = {pos.x, pos.y, 0};
        o.addComponent<engine::physics::BoxCollider>().size = {1, 1};
        return o;
    }
    engine::world::Camera* camera = nullptr;
};

TEST_F(MenuWorldTest, ATouchOnAMenuObjectPressesItAndATouchBesideThemDoesNothing) {
    auto& m = menu<mainMenuController1>();
    m.camaraPrincipal = camera->gameObject();
    m.botonJugar = block("Jugar", {0, 2});
    m.cuadroTienda = block("Tienda3D", {-1.5f, -3});
    m.cuadroRanking = block("Ranking3D", {1.5f, -3});
    t.step();
    // The first point lies between the shop and ranking blocks: they are one unit wide around -1.5
    // and 1.5, so their near edges are at -1 and 1. The second is far from all three blocks.
    EXPECT_FALSE(m.tocaEn(camera->worldToCanvas({0, -3})));
    EXPECT_FALSE(m.tocaEn(camera->worldToCanvas({3, 3})));
    t.advance(1);
    EXPECT_EQ(levelLoads, 0);
    EXPECT_TRUE(m.botonesMenuActivos);
    EXPECT_FALSE(t.logHas("ha pulsado el Boton: "));

    EXPECT_TRUE(m.tocaEn(camera->worldToCanvas({-1.5f, -3})));
    EXPECT_TRUE(t.logHas("ha pulsado el Boton: Tienda3D"));
    EXPECT_FALSE(m.botonesMenuActivos);
    // Behind the open shop the world buttons are covered.
    t.advance(0.3);
    // The point is on the play block, yet the touch counts as a miss while the shop is open.
    EXPECT_FALSE(m.tocaEn(camera->worldToCanvas({0, 2})));
    // The real finger path: a press on the play block.
    shop->moverSetting();
    // The direct call closes the shop without a tap, and 0.3 s outlasts the blocking that follows.
    t.advance(0.3);
    tap(camera->worldToCanvas({0, 2}));
    t.advance(1);
    EXPECT_EQ(levelLoads, 1);
}

TEST_F(MenuTest, TheIntroMovesOnAfterThreeSecondsAndTheBackKeyAfterOne) {
    GameObject& intro = engine().createObject("Intro");
    intro.addComponent<introScene>().nombreEscena = "mainMenuScene";
    // The checks at 2.9 s and 3.1 s enclose the three seconds.
    t.advance(2.9);
    EXPECT_EQ(menuLoads, 0);
    t.advance(0.2);
    EXPECT_EQ(menuLoads, 1);

    // These objects are made only after the menu scene has loaded, so that scene change cannot
    // take them away. The key is pressed twice, and the level must still load just once.
    GameObject& changer = engine().createObject("CambioNivel");
    changer.addComponent<shell::cambioDeScena>();
    GameObject& backKey = engine().createObject("Atras");
    auto& atras = backKey.addComponent<shell::AtrasAndroid>();
    atras.nombreEscena = "scene1Prueba";
    atras.objetoCambioDeNivel = changer;
    back();
    back();
    t.advance(0.9);
    EXPECT_EQ(levelLoads, 0);
    t.advance(0.2);
    EXPECT_EQ(levelLoads, 1);
}

} // namespace

/*
 * Builds the ball game's intro card and the two forms of its main menu out of engine objects, and
 * registers the builders under scene names. The builders gather what they share (engine, canvas,
 * texts, popups) in a MenuContext and pass it to the menuparts functions, which fill in backdrop,
 * panels and popups. In the two menus the finished context is then moved into a shared pointer
 * that the button callbacks hold, because they run long after the builder has returned. Anything
 * that fills the context therefore has to come before that move.
 */
#include "ballgame/scene/MenuScene.hpp"

#include "ballgame/MenuPanel.hpp"
#include "ballgame/botonGeneric.hpp"
#include "ballgame/estadoJuego.hpp"
#include "ballgame/introScene.hpp"
#include "ballgame/mainMenuController.hpp"
#include "ballgame/mainMenuController1.hpp"
#include "ballgame/menuRanking.hpp"
#include "ballgame/menuSettings.hpp"
#include "ballgame/menuTienda.hpp"
#include "ballgame/scene/BallStyle.hpp"
#include "ballgame/scene/BallWidgets.hpp"
#include "ballgame/scene/CategoryScene.hpp"
#include "ballgame/scene/MenuParts.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/ui/Animator.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/UiSystem.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "engine/world/WorldInput.hpp"
#include "engine/world/WorldText.hpp"
#include "platform/ReadingSettings.hpp"
#include "services/AdmobZorvik.hpp"
#include "shell/AtrasAndroid.hpp"
#include "shell/MusicSetting.hpp"
#include "shell/cambioDeScena.hpp"

namespace ballgame {
namespace {

using engine::GameObject;
using engine::ui::shape;
namespace w = widgets;

constexpr const char* kIntro = "ballIntro";
constexpr const char* kMenu = "mainMenuScene";
constexpr const char* kMenu3D = "mainMenuScene3D";
// A scene outside the ball game, so registerBallMenuScenes does not register it; here it is only
// the place to leave to.
constexpr const char* kPartyMenu = "party";

// The one saved-state holder of the run; a later copy destroys itself.
void savedState(engine::Engine& e) {
    e.createObject("estadoJuego").addComponent<estadoJuego>();
}

// The scene changer is created first because the back-key component keeps a reference to it. The
// scene name is where the back key leads: the party menu from the intro and the flat menu, the
// flat menu from the 3D one.
void backKey(engine::Engine& e, const std::string& scene) {
    GameObject& changer = e.createObject("CambioDeNivel");
    changer.addComponent<shell::cambioDeScena>();
    auto& back = e.createObject("AtrasAndroid").addComponent<shell::AtrasAndroid>();
    back.nombreEscena = scene;
    back.objetoCambioDeNivel = changer;
}

void menuMusic(engine::Engine& e) {
    GameObject& music = e.createObject("MusicaMenu");
    music.setTag("musica");
    auto& source = music.addComponent<engine::audio::AudioSource>();
    source.clip = engine::audio::AudioClip::load(e, "music_menu");
    source.loop = true;
    // The source gets its clip and loop flag even when music is switched off; the stored setting
    // only decides whether it starts by itself.
    source.playOnAwake = !shell::music_setting::storedOff(e.prefs());
}

void buildIntro(engine::Engine& e) {
    savedState(e);
    // The intro shows no levels, so it carries an empty level table.
    MenuContext c{e, LevelTable{}, SceneTexts::load(e, "content/ballgame_menu")};
    c.canvas = &engine::ui::createCanvas(e, "Canvas");
    menuparts::buildBackdrop(c);
    // Larger text: the title and the line under it get room for two lines each.
    const auto* ui = e.services().get<engine::ui::UiSystem>();
    // Without a UiSystem the scale counts as 1 and the plain sizes apply. It is read once, and the
    // sizes below are fixed from it.
    const float k = ui ? ui->readability().textScale : 1;
    const float titleHeight = k > 1 ? 2.4f * 130 * k : 170;
    const float subHeight = k > 1 ? 2.4f * 52 * k : 90;
    // The sum is the picture (360), a gap of 40, the title, the subtitle and 30 below it. At scale
    // 1.5 the title gets 468 and the subtitle 187.2, so the card is 1085.2 high; the title then
    // spans 217.2 to 685.2 from the bottom, 40 short of the picture.
    const float cardHeight = k > 1 ? 360 + 40 + titleHeight + subHeight + 30 : 700;
    GameObject& card = engine::ui::createUiObject(e, "Titulo", *c.canvas);
    shape(card).anchor({0.5f, 0.5f}).pivot({0.5f, 0.5f}).size(1000, cardHeight).position(0, 120);
    GameObject& balls = w::picture(e, "TituloBolas", card, "ballgame/balls");
    shape(balls).anchor({0.5f, 1}).pivot({0.5f, 1}).size(360, 360).position(0, 0);
    engine::ui::Text& title = c.label(card, "TituloTexto", "title", 130, style::kWhite);
    shape(title.gameObject())
        .anchors({0, 0}, {1, 0})
        .pivot({0.5f, 0})
        .size(0, titleHeight)
        .position(0, k > 1 ? 30 + subHeight : 130);
    engine::ui::Text& sub = c.label(card, "TituloSub", "subtitle", 52, style::kGold);
    shape(sub.gameObject())
        .anchors({0, 0}, {1, 0})
        .pivot({0.5f, 0})
        .size(0, subHeight)
        .position(0, 30);
    GameObject& controller = e.createObject("ControladorIntro");
    // The controller is given the menu as the scene to go on to, while the back key below gets the
    // party menu, so going back from the intro skips the ball game's menu.
    controller.addComponent<introScene>().nombreEscena = kMenu;
    backKey(e, kPartyMenu);
}

// A drawn menu button: its look over the screen area, with the press effect.
GameObject& tile(MenuContext& c, const std::string& name, float x, float y, float wd, float h,
                 const std::string& emoji, const std::string& key, engine::Color fill) {
    // Position and size are fractions of the screen, with y counted from the top. An empty key
    // makes a tile with an icon alone, as the top bar uses.
    GameObject& o = menuparts::area(c.e, name, *c.canvas, x, y, wd, h);
    auto& image = o.addComponent<engine::ui::Image>(fill);
    image.cornerRadius = 44;
    // The image only draws; keeping it out of raycasts means it does not catch the press itself.
    image.raycastTarget = false;
    o.addComponent<botonGeneric>();
    const bool captioned = !key.empty();
    engine::ui::Text& icon =
        w::label(c.e, name + "Icono", o, emoji, captioned ? 96 : 72, style::kWhite, false);
    if (captioned) {
        // The bottom inset of 90 keeps the icon clear of the caption, which takes the band from 18
        // to 88.
        engine::ui::stretch(icon.gameObject(), {0, 10, 0, 90});
        engine::ui::Text& caption = c.label(o, name + "Texto", key, 38, style::kWhite);
        shape(caption.gameObject())
            .anchors({0, 0}, {1, 0})
            .pivot({0.5f, 0})
            .size(-16, 70)
            .position(0, 18);
    }
    return o;
}

// High contrast draws a sign by its shape alone, and a keycap emoji's shape is a square: there
// the arrow picture the panels' back buttons show stands in for it.
void keycapInHighContrast(MenuContext& c, GameObject& tileObject) {
    // Relies on tile() naming its icon after the tile plus "Icono"; with no such child the tile is
    // left as it is.
    GameObject* keycap = tileObject.findChild(tileObject.name() + "Icono");
    if (!keycap) {
        return;
    }
    GameObject& arrow = w::picture(c.e, tileObject.name() + "Flecha", tileObject, "back");
    shape(arrow).anchor({0.5f, 0.5f}).pivot({0.5f, 0.5f}).size(72, 72).position(0, 0);
    engine::Engine* e = &c.e;
    // The refresher may run after these objects are gone, so it holds checked references. It
    // captures the engine pointer instead of the context, since the context is a local of the
    // builder and is moved away later.
    engine::Ref<GameObject> emoji(*keycap), picture(arrow);
    c.refreshers.push_back([e, emoji, picture] {
        const bool sharp = platform::reading::highContrast(e->prefs());
        if (GameObject* o = emoji.get()) {
            o->setActive(!sharp);
        }
        if (GameObject* o = picture.get()) {
            o->setActive(sharp);
        }
    });
    // Runs the new refresher at once. Until it has run, the emoji and the arrow are both active
    // and would be drawn over each other.
    c.refreshers.back()();
}

// Returns an empty panel covering the canvas but parked 1080 units to the right, the same offset
// the slide controller is given as its second position. The caller adds the contents and then the
// panel component.
GameObject& panel(MenuContext& c, const std::string& name) {
    GameObject& root = engine::ui::createUiObject(c.e, name, *c.canvas);
    engine::ui::stretch(root);
    root.addComponent<engine::ui::Animator>(MenuPanel::slideController({0, 0}, {1080, 0}));
    shape(root).position(1080, 0);
    auto& sheet = root.addComponent<engine::ui::Image>(style::kSheet);
    // An open panel lies over the menu, so its sheet takes the touches that would otherwise reach
    // the buttons beneath.
    sheet.raycastTarget = true;
    return root;
}

// Today's gift, once a day; false when it has been taken already.
bool openGift(MenuContext& c) {
    if (!menuparts::giftAvailable(c.e)) {
        return false;
    }
    // Marked as taken before the popup opens, not when it closes, so pressing again in the
    // meantime gives no second gift.
    menuparts::markGiftTaken(c.e);
    c.openPopup(c.giftPopup);
    return true;
}

// The shop's packs and the menu's coin buttons open the coin popups.
void bindCoinButtons(const std::shared_ptr<MenuContext>& ctx, mainMenuController& menu,
                     menuTienda& shop) {
    // The order has to match the shop's packs: video, gift, small, big. The gift entry ignores
    // openGift's result, so once today's gift is taken that pack opens nothing. The lambdas hold
    // the shared context by value and so keep it alive as long as they exist.
    shop.accionesPaquetes = {
        [ctx] { ctx->openPopup(ctx->videoPopup); },
        [ctx] { openGift(*ctx); },
        [ctx] { ctx->openPopup(ctx->smallPackPopup); },
        [ctx] { ctx->openPopup(ctx->bigPackPopup); },
    };
    menu.accionSorpresa = [ctx] { ctx->openPopup(ctx->videoPopup); };
    menu.accionPoderes = [ctx] { ctx->openPopup(ctx->packsPopup); };
    // Unlike the shop's gift pack, the prizes tile always answers: when the gift is gone it offers
    // the video popup instead.
    menu.accionPremios = [ctx] {
        if (!openGift(*ctx)) {
            ctx->openPopup(ctx->videoPopup);
        }
    };
}

// Gives a panel its component and ties it to the menu object, so c.menuObject must be set first.
// The close button is looked up by the root's name plus "Cerrar", which is why this is called
// after the panel's contents are built.
template <class Panel>
Panel& panelComponent(MenuContext& c, GameObject& root) {
    auto& p = root.addComponent<Panel>();
    p.controladorMenuPrincipal = *c.menuObject;
    if (GameObject* close = root.findChild(root.name() + "Cerrar")) {
        p.botonCerrar = *close;
    }
    return p;
}

// The party game's banner would cover the menu's bottom row.
void hideBanner() {
    // With no ads object alive there is no banner to remove.
    if (services::AdmobZorvik* ads = services::AdmobZorvik::instance.get()) {
        ads->RemoveBanner();
    }
}

// The context is filled step by step: canvas, menu object and controller come first because the
// later helpers read them, then the widgets, popups and panels, and last the move into shared
// ownership and the callbacks.
void buildMenu(engine::Engine& e) {
    savedState(e);
    hideBanner();
    MenuContext c{e, LevelTable::load(e.resources(), e.log()),
                  SceneTexts::load(e, "content/ballgame_menu")};
    c.canvas = &engine::ui::createCanvas(e, "Canvas");
    menuMusic(e);
    menuparts::buildBackdrop(c);

    GameObject& menuObject = e.createObject("MainMenuController");
    c.menuObject = &menuObject;
    auto& menu = menuObject.addComponent<mainMenuController>();
    c.menu = &menu;
    menu.escenaJugar = kCategoryScene;

    // The top bar: leave, coins (more coins), settings.
    GameObject& leaveTile =
        tile(c, "BotonSalir", 0.025f, 0.02f, 0.12f, 0.065f, "⬅️", "", style::kChip);
    menu.botonSalir = leaveTile;
    // Has to follow tile(), whose icon child it looks up and swaps with the arrow.
    keycapInHighContrast(c, leaveTile);
    // The whole coin counter is the button: the area takes the press and the counter is stretched
    // to fill it. It is wired as the surprise button, so it opens the video popup.
    GameObject& coins = menuparts::area(e, "BotonSorpresa", *c.canvas, 0.17f, 0.02f, 0.31f, 0.065f);
    coins.addComponent<botonGeneric>();
    GameObject& counter = menuparts::coinCounter(e, "ContadorMonedas", coins, true);
    engine::ui::stretch(counter);
    menu.botonSorpresa = coins;
    menu.botonSetting =
        tile(c, "BotonAjustes", 0.855f, 0.02f, 0.12f, 0.065f, "⚙️", "", style::kChip);

    // The title, the play button and the four tiles.
    GameObject& hero = w::picture(e, "MenuBolas", *c.canvas, "ballgame/balls");
    // Offsets from the canvas top stack without overlap: picture 300 to 720, title 760 to 920,
    // subtitle 920 to 1000. The play button starts at 0.6 of the height, which is 1152 on a canvas
    // 1920 high.
    shape(hero).anchor({0.5f, 1}).pivot({0.5f, 1}).size(420, 420).position(0, -300);
    engine::ui::Text& title = c.label(*c.canvas, "MenuTitulo", "title", 120, style::kWhite);
    shape(title.gameObject()).anchor({0.5f, 1}).pivot({0.5f, 1}).size(1000, 160).position(0, -760);
    engine::ui::Text& sub = c.label(*c.canvas, "MenuSubtitulo", "subtitle", 48, style::kGold);
    shape(sub.gameObject()).anchor({0.5f, 1}).pivot({0.5f, 1}).size(1000, 80).position(0, -920);
    GameObject& play = menuparts::area(e, "BotonJugar", *c.canvas, 0.25f, 0.6f, 0.5f, 0.12f);
    auto& playLook = play.addComponent<engine::ui::Image>(style::kGold);
    playLook.cornerRadius = 90;
    playLook.raycastTarget = false;
    play.addComponent<botonGeneric>();
    engine::ui::Text& playText = c.label(play, "BotonJugarTexto", "play", 76, style::kGoldInk);
    engine::ui::stretch(playText.gameObject(), {130, 10, 40, 10});
    GameObject& playIcon = w::picture(e, "BotonJugarIcono", play, "play");
    shape(playIcon).anchor({0, 0.5f}).pivot({0, 0.5f}).size(96, 96).position(56, 0);
    menu.botonJugar = play;
    // The four tiles are 0.18 wide with gaps of 0.04, from 0.08 to 0.92, so the row is centred; a
    // change to one width or position must be carried through the others.
    menu.cuadroTienda =
        tile(c, "CuadroTienda", 0.08f, 0.83f, 0.18f, 0.14f, "🛒", "shop", style::kGlassStrong);
    menu.cuadroPoderes =
        tile(c, "CuadroPoderes", 0.3f, 0.83f, 0.18f, 0.14f, "⚡", "powers", style::kGlassStrong);
    menu.cuadroPremios =
        tile(c, "CuadroPremios", 0.52f, 0.83f, 0.18f, 0.14f, "🎁", "prizes", style::kGlassStrong);
    menu.cuadroRanking =
        tile(c, "CuadroRanking", 0.74f, 0.83f, 0.18f, 0.14f, "🏆", "ranking", style::kGlassStrong);

    menuparts::followTextScaleOnMenu(c);

    menuparts::buildCoinPopups(c);
    // Each panel goes through the same three steps: empty root, contents, component. The component
    // step searches the contents, so the order matters.
    GameObject& shopRoot = panel(c, "PanelTienda");
    menuparts::buildShop(c, shopRoot);
    auto& shop = panelComponent<menuTienda>(c, shopRoot);
    GameObject& settingsRoot = panel(c, "PanelAjustes");
    menuparts::buildSettings(c, settingsRoot);
    auto& settings = panelComponent<menuSettings>(c, settingsRoot);
    GameObject& rankingRoot = panel(c, "PanelRanking");
    menuparts::buildRanking(c, rankingRoot);
    panelComponent<menuRanking>(c, rankingRoot);
    menu.panelShopping = shopRoot;
    menu.panelSettings = settingsRoot;
    menu.panelRanking = rankingRoot;
    // These paths must match the names buildShop gives its packs, and the lookup needs the shop to
    // be built already. The order is the one used for accionesPaquetes.
    shop.botonMonedas = *shopRoot.findChild("PacksTienda/PackVideo");
    shop.botonMontonDeMonedas = *shopRoot.findChild("PacksTienda/PackRegalo");
    shop.botonBolsaDeMonedas = *shopRoot.findChild("PacksTienda/PackPequeno");
    shop.botonCofreDeMonedas = *shopRoot.findChild("PacksTienda/PackGrande");
    // From here on the local context is moved-from; anything that needs it must go through ctx.
    auto ctx = std::make_shared<MenuContext>(std::move(c));
    bindCoinButtons(ctx, menu, shop);
    GameObject& leave = e.createObject("SalirAlMenuDeFiestas");
    auto& change = leave.addComponent<shell::cambioDeScena>();
    // The leave callback holds a checked reference, so it does nothing if the changer has been
    // destroyed by then.
    engine::Ref<shell::cambioDeScena> changer(change);
    menu.accionSalir = [changer] {
        if (changer) {
            changer->cambiarDeNivel(kPartyMenu);
        }
    };
    // The settings rows need the labels to write again after a language switch.
    menuparts::bindSettings(ctx, settings);
    backKey(e, kPartyMenu);
}

// The second form: the play button and the four tiles are world objects under a camera.
void buildMenu3D(engine::Engine& e) {
    savedState(e);
    // The blocks carry box colliders, so the physics world and world input are installed before
    // any of them. Gravity is zero because nothing in this menu is meant to fall.
    engine::physics::PhysicsWorld::install(e).setGravity({0, 0});
    engine::world::WorldInput::install(e);
    MenuContext c{e, LevelTable{}, SceneTexts::load(e, "content/ballgame_menu")};
    c.canvas = &engine::ui::createCanvas(e, "Canvas");
    GameObject& cam = e.createObject("Main Camera");
    cam.setTag("MainCamera");
    // Set back along z, so that the blocks at z 0 lie in front of the camera.
    cam.transform().localPosition = {0, 0, -10};
    auto& camera = cam.addComponent<engine::world::Camera>();
    camera.orthographicSize = style::kCameraSize;
    camera.backgroundColor = style::kSky;
    GameObject& menuObject = e.createObject("MainMenuController");
    auto& menu = menuObject.addComponent<mainMenuController1>();
    menu.camaraPrincipal = cam;
    c.menuObject = &menuObject;
    // Makes one world button. Collider, sprite and text share one size, so the area that can be
    // pressed matches what is drawn. The emoji is half as tall as the block (0.65 for the 1.3 high
    // play button) and sorts above the sprite.
    auto block = [&](const std::string& name, engine::Vec2 at, engine::Vec2 size,
                     engine::Color color, const std::string& emoji) -> GameObject& {
        GameObject& o = e.createObject(name);
        o.transform().localPosition = {at.x, at.y, 0};
        o.addComponent<engine::physics::BoxCollider>().size = size;
        auto& sprite = o.addComponent<engine::world::SpriteRenderer>();
        sprite.size = size;
        sprite.color = color;
        sprite.cornerRadius = 0.3f;
        auto& text = o.addComponent<engine::world::WorldText>();
        text.text = emoji;
        text.fontSize = size.y * 0.5f;
        text.size = size;
        text.sortingOrder = 1;
        o.addComponent<botonGeneric>();
        return o;
    };
    menu.botonJugar = block("Jugar3D", {0, -0.6f}, {3.4f, 1.3f}, style::kGold, "▶️");
    // The small blocks are 1.2 wide and their centres about 1.33 apart, which leaves gaps of
    // roughly 0.13 and keeps the row symmetric about x 0.
    menu.cuadroTienda = block("Tienda3D", {-2.0f, -3.4f}, {1.2f, 1.2f}, style::kTeal, "🛒");
    menu.cuadroPoderes = block("Poderes3D", {-0.67f, -3.4f}, {1.2f, 1.2f}, style::kTeal, "⚡");
    menu.cuadroPremios = block("Premios3D", {0.67f, -3.4f}, {1.2f, 1.2f}, style::kTeal, "🎁");
    menu.cuadroRanking = block("Ranking3D", {2.0f, -3.4f}, {1.2f, 1.2f}, style::kTeal, "🏆");
    engine::ui::Text& title = c.label(*c.canvas, "MenuTitulo", "title", 120, style::kWhite);
    shape(title.gameObject()).anchor({0.5f, 1}).pivot({0.5f, 1}).size(1000, 160).position(0, -420);
    // Popups and panels are still canvas objects, built by the same helpers as in the flat menu.
    // No settings panel is made here.
    menuparts::buildCoinPopups(c);
    GameObject& shopRoot = panel(c, "PanelTienda");
    menuparts::buildShop(c, shopRoot);
    auto& shop = panelComponent<menuTienda>(c, shopRoot);
    GameObject& rankingRoot = panel(c, "PanelRanking");
    // The context began with an empty table; it is loaded now because the ranking is built from
    // it.
    c.table = LevelTable::load(e.resources(), e.log());
    menuparts::buildRanking(c, rankingRoot);
    panelComponent<menuRanking>(c, rankingRoot);
    menu.panelShopping = shopRoot;
    menu.panelRanking = rankingRoot;
    auto ctx = std::make_shared<MenuContext>(std::move(c));
    // Takes a mainMenuController, so mainMenuController1 has to stay derived from it for both
    // menus to share this wiring.
    bindCoinButtons(ctx, menu, shop);
    backKey(e, kMenu);
}

} // namespace

// The names given here are the ones the scene changers use. The category scene is registered too,
// because the menu's play button leads to it.
void registerBallMenuScenes(engine::Engine& e) {
    e.registerScene(kIntro, buildIntro);
    e.registerScene(kMenu, buildMenu);
    e.registerScene(kMenu3D, buildMenu3D);
    registerBallCategoryScene(e);
}

} // namespace ballgame

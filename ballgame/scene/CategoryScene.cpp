/*
 * Builds the categories screen from the level table. The rows are first reduced to one entry per
 * category, and each entry then becomes a card with its own unlock popup and play popup. The
 * cards' components are given preference keys and references to the objects they work on, while
 * final placement is left to the layout functions, which find the parts by name and run for the
 * text scale. Button listeners run long after the build, so they hold engine references and test
 * them before use.
 */
#include "ballgame/scene/CategoryScene.hpp"

#include "ballgame/CategoriaEstado.hpp"
#include "ballgame/CompraEscena.hpp"
#include "ballgame/EstadisticasCategoria.hpp"
#include "ballgame/PopupCategoria.hpp"
#include "ballgame/ScoreKeys.hpp"
#include "ballgame/estadoJuego.hpp"
#include "ballgame/scene/BallStyle.hpp"
#include "ballgame/scene/BallWidgets.hpp"
#include "ballgame/scene/CategoryLayout.hpp"
#include "ballgame/scene/MenuParts.hpp"
#include "ballgame/scene/SheetLayout.hpp"
#include "engine/Prefs.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/TextScaleLayout.hpp"
#include "shell/AtrasAndroid.hpp"
#include "shell/ClearOfNotice.hpp"
#include "shell/SceneTransition.hpp"
#include "shell/cambioDeScena.hpp"

#include <set>

namespace ballgame {
namespace {

using engine::GameObject;
using engine::ui::shape;
namespace w = widgets;

constexpr const char* kMenu = "mainMenuScene";
// The price of a locked category grows down the table.
constexpr std::int32_t kBasePrice = 100;
constexpr std::int32_t kPriceStep = 50;

// The pointer refers to a row of the level table and copies nothing, so a card is good only while
// that table lives.
struct CategoryCard {
    const LevelEntry* first;
    std::string emoji;
    std::int32_t price;
};

// Cards keep the table's order. The first level met in a category stands for all of it: the name,
// the keys, the icon and the scene to play come from that row.
std::vector<CategoryCard> categories(const MenuContext& c) {
    std::vector<CategoryCard> cards;
    std::set<std::string> seen;
    for (const LevelEntry& level : c.table.levels()) {
        // The insert reports false for a category already seen, so its later levels are passed
        // over.
        if (!seen.insert(level.categoria).second) {
            continue;
        }
        const auto icons = c.table.iconsOf(level);
        const auto index = static_cast<std::int32_t>(cards.size());
        // The first category is free and the price then rises after every three cards: cards 1 to
        // 3 cost 100, cards 4 to 6 cost 150, cards 7 to 9 cost 200. The division is on whole
        // numbers, which makes the steps.
        cards.push_back({&level, icons.empty() ? "❓" : icons.front().emoji,
                         index == 0 ? 0 : kBasePrice + kPriceStep * ((index - 1) / 3)});
    }
    return cards;
}

// The button is made without a callback because the transition its listener needs is added to the
// button itself, which has to exist first.
GameObject& sceneButton(MenuContext& c, GameObject& parent, const std::string& name,
                        const std::string& caption, const std::string& scene) {
    GameObject& b =
        w::button(c.e, name, parent, caption, "play", style::kGold, style::kGoldInk, {});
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

// Builds the popup that sells a locked category and returns its root. The popup's name starts the
// name of each part, which keeps the parts of different cards apart and lets the layout call at
// the end list them.
GameObject& unlockPopup(MenuContext& c, const CategoryCard& card, GameObject& button,
                        const std::string& name) {
    GameObject* root = nullptr;
    GameObject& sheet = menuparts::popupSheet(c, "PopupDesbloqueo" + name, 960, root);
    menuparts::sheetLine(c, sheet, root->name() + "Titulo",
                         c.texts.pick(card.first->nombreCategoria), 60, 100, 66, style::kInk);
    menuparts::sheetLine(c, sheet, root->name() + "Icono", "🔒 " + card.emoji, 180, 200, 140,
                         style::kInk);
    // Left empty here; the purchase component gets both this text and the price.
    engine::ui::Text& price =
        menuparts::sheetLine(c, sheet, root->name() + "Precio", "", 400, 110, 80, style::kGoldInk);
    GameObject& coins = menuparts::coinCounter(c.e, root->name() + "Monedas", sheet);
    shape(coins).anchor({0.5f, 1}).pivot({0.5f, 1}).size(340, 100).position(0, -530);
    auto& buy = root->addComponent<CompraEscena>();
    buy.botonCategoria = button;
    buy.objetoPopupDesblo = *root;
    buy.keyEscena = card.first->KeyNivel;
    buy.objetoPrecio = price;
    buy.precioEscena = card.price;
    buy.sonidoCompra = engine::audio::AudioClip::load(c.e, "unlock");
    // The listener outlives this function, so it keeps a reference that can be tested and not the
    // local one.
    engine::Ref<CompraEscena> purchase(buy);
    GameObject& b = w::button(c.e, root->name() + "Comprar", sheet, c.texts.label("unlockFor"), "",
                              style::kGold, style::kGoldInk, [purchase] {
                                  if (purchase) {
                                      purchase->ComprarEscena();
                                  }
                              });
    // Centred at 200 and 380 wide, the button covers 10 to 390 from the sheet's middle, which
    // leaves the left half to the cancel button.
    shape(b).anchor({0.5f, 0}).pivot({0.5f, 0}).size(380, 120).position(200, 50);
    menuparts::closeButton(c, sheet, *root, "cancel", -200, 380);
    const std::string& p = root->name();
    // These names must match the parts made above: the sheet, its content from top to bottom, then
    // the two buttons. A part renamed in one place has to be renamed in both.
    sheetlayout::followTextScale(*root, {p + "Hoja",
                                         {p + "Titulo", p + "Icono", p + "Precio", p + "Monedas"},
                                         p + "Comprar",
                                         p + "Cerrar"});
    return *root;
}

// Builds the popup of an open category: two progress bars, the best score and a button to its
// scene. The statistics component on the root holds the keys and references to the parts that show
// them.
GameObject& playPopup(MenuContext& c, const CategoryCard& card, const std::string& name) {
    GameObject* root = nullptr;
    GameObject& sheet = menuparts::popupSheet(c, "PopupJugar" + name, 1000, root);
    menuparts::sheetLine(c, sheet, root->name() + "Titulo",
                         c.texts.pick(card.first->nombreCategoria), 60, 100, 66, style::kInk);
    menuparts::sheetLine(c, sheet, root->name() + "Icono", card.emoji, 170, 170, 130, style::kInk);
    auto& stats = root->addComponent<EstadisticasCategoria>();
    stats.keyCompletadoNiveles = card.first->KeyCompletadoNiveles;
    stats.keyCompletadoEstrellas = card.first->KeyCompletadoEstrellas;
    // The key of the category's total score comes from a separate list, matched by category.
    // Without a match the field keeps its default.
    for (const CategoryTotals& totals : categoryTotals()) {
        if (totals.category == card.first->categoria) {
            stats.keyHighScoreCatTotal = totals.highScoreTotal;
        }
    }
    // Makes a caption with a bar under it and returns the fill, which is stretched over the whole
    // track. With top at 370 the caption ends at 430 and the bar runs from 436 to 472, clear of
    // the next caption at 490.
    auto bar = [&](const std::string& part, const std::string& key, float top, engine::Color fill) {
        engine::ui::Text& caption = menuparts::sheetLine(
            c, sheet, root->name() + part, c.texts.label(key), top, 60, 40, style::kMuted);
        caption.alignment = engine::ui::TextAlignment::MiddleLeft;
        GameObject& track =
            w::panel(c.e, root->name() + part + "Barra", sheet, style::kStarSlot, 18);
        shape(track).anchors({0, 1}, {1, 1}).pivot({0.5f, 1}).size(-120, 36).position(0, -top - 66);
        auto& filled = *w::panel(c.e, root->name() + part + "Relleno", track, fill, 18)
                            .getComponent<engine::ui::Image>();
        engine::ui::stretch(filled.gameObject());
        filled.type = engine::ui::Image::Type::Filled;
        return engine::Ref<engine::ui::Image>(filled);
    };
    stats.objetoRellenoNiveles = bar("Niveles", "levels", 370, style::kTeal);
    stats.objetoRellenoEstrellas = bar("Estrellas", "stars", 490, style::kGold);
    menuparts::sheetLine(c, sheet, root->name() + "RecordNombre", c.texts.label("best"), 620, 60,
                         40, style::kMuted);
    stats.objetoHighScoreNivel =
        menuparts::sheetLine(c, sheet, root->name() + "Record", "0", 680, 90, 72, style::kInk);
    GameObject& play = sceneButton(c, sheet, root->name() + "Boton", c.texts.label("play"),
                                   card.first->nombreEscena);
    shape(play).anchor({0.5f, 0}).pivot({0.5f, 0}).size(380, 120).position(200, 50);
    menuparts::closeButton(c, sheet, *root, "close", -200, 380);
    const std::string& p = root->name();
    sheetlayout::followTextScale(
        *root, {p + "Hoja",
                {p + "Titulo", p + "Icono", p + "Niveles", p + "NivelesBarra", p + "Estrellas",
                 p + "EstrellasBarra", p + "RecordNombre", p + "Record"},
                p + "Boton",
                p + "Cerrar"});
    return *root;
}

// Builds one card with two faces in the same place, the price for locked and the stars for
// unlocked; the state component is given both. The index goes into the names, so each card's parts
// and popups have names of their own.
void buildCard(MenuContext& c, GameObject& grid, const CategoryCard& card, std::size_t index) {
    const std::string name = std::to_string(index);
    GameObject& button = engine::ui::createUiObject(c.e, "Categoria" + name, grid);
    auto& look = button.addComponent<engine::ui::Image>(style::kGlassStrong);
    look.cornerRadius = 40;
    button.addComponent<engine::ui::Button>().scaleOnPress = true;
    GameObject& disc = w::panel(c.e, button.name() + "Disco", button, style::kSheet, 66);
    w::label(c.e, button.name() + "Icono", disc, card.emoji, 80, style::kInk, false);
    engine::ui::Text& title =
        w::label(c.e, button.name() + "Nombre", button, c.texts.pick(card.first->nombreCategoria),
                 40, style::kWhite, true);
    title.alignment = engine::ui::TextAlignment::MiddleLeft;
    GameObject& locked = engine::ui::createUiObject(c.e, button.name() + "Bloqueada", button);
    engine::ui::stretch(locked);
    GameObject& chip = w::panel(c.e, button.name() + "Precio", locked, style::kGold, 30);
    w::label(c.e, button.name() + "PrecioTexto", chip, "🔒 " + std::to_string(card.price), 36,
             style::kGoldInk, true);
    GameObject& open = engine::ui::createUiObject(c.e, button.name() + "Desbloqueada", button);
    engine::ui::stretch(open);
    // Read once while the card is built; a category without a stored value shows 0 stars.
    const std::int32_t stars = c.e.prefs().getInt(card.first->KeyCompletadoEstrellas, 0);
    engine::ui::Text& progress = w::label(c.e, button.name() + "Estrellas", open,
                                          "⭐ " + std::to_string(stars) + "/" +
                                              std::to_string(EstadisticasCategoria::kEstrellas),
                                          36, style::kGold, true);
    progress.alignment = engine::ui::TextAlignment::MiddleLeft;
    // Has to come after the disc, the name, the price chip and the stars exist, since arrangeCard
    // places nothing if one of them is not found. The plain scale used here is replaced when the
    // whole screen is arranged.
    categorylayout::arrangeCard(button, index, 1);
    // The first category comes open.
    if (card.price == 0 && !c.e.prefs().has(card.first->KeyNivel)) {
        // Stored before the card wakes below, because its state component is given this same key.
        // A value already stored is left alone.
        c.e.prefs().setInt(card.first->KeyNivel, 1);
    }
    button.setActive(false); // awakes once its fields are set
    auto& estado = button.addComponent<CategoriaEstado>();
    estado.keyCategoria = card.first->KeyNivel;
    estado.objetoCategoriaBloqueada = locked;
    estado.objetoCategoriaDesbloqueada = open;
    auto& press = button.addComponent<PopupCategoria>();
    // Both popups are built along with the card, not on the first press.
    press.popupPrefab1 = unlockPopup(c, card, button, name);
    press.popupPrefab2 = playPopup(c, card, name);
    engine::Ref<PopupCategoria> opener(press);
    button.getComponent<engine::ui::Button>()->addListener([opener] {
        if (opener) {
            opener->OpenPopup();
        }
    });
    button.setActive(true);
}

void buildCategories(engine::Engine& e) {
    e.createObject("estadoJuego").addComponent<estadoJuego>();
    // The context ends with this function. Callbacks that run later must capture engine references
    // or plain copies, not the context.
    MenuContext c{e, LevelTable::load(e.resources(), e.log()),
                  SceneTexts::load(e, "content/ballgame_menu")};
    c.canvas = &engine::ui::createCanvas(e, "Canvas");
    menuparts::buildBackdrop(c, false);
    GameObject& bar = w::panel(e, "CategoriasCabecera", *c.canvas, style::kChip, 0);
    shape(bar).anchors({0, 1}, {1, 1}).pivot({0.5f, 1}).size(0, 200).position(0, 0);
    GameObject& back =
        w::button(e, "CategoriasVolver", bar, "", "back", style::kGlassStrong, style::kWhite, {});
    // The button builder sets an icon at the left to make room for a caption. This button has
    // none, so its icon is moved to the middle. The lookup is not checked, so the name must stay
    // the button's name followed by Icon.
    shape(*back.findChild("CategoriasVolverIcon"))
        .anchor({0.5f, 0.5f})
        .pivot({0.5f, 0.5f})
        .position(0, 0);
    // One scene changer serves both the back button and the Android back handler set up at the
    // end, and both are given the same menu scene.
    GameObject& changer = e.createObject("CambioDeNivel");
    auto& change = changer.addComponent<shell::cambioDeScena>();
    engine::Ref<shell::cambioDeScena> leave(change);
    back.getComponent<engine::ui::Button>()->addListener([leave] {
        if (leave) {
            leave->cambiarDeNivel(kMenu);
        }
    });
    engine::ui::Text& title = c.label(bar, "CategoriasTitulo", "categories", 64, style::kWhite);
    title.alignment = engine::ui::TextAlignment::MiddleLeft;
    menuparts::coinCounter(e, "CategoriasMonedas", bar);
    // The list has to be a child of the view: arrangeScreen looks for it there, and the view
    // scrolls it as its content.
    GameObject& view = engine::ui::createUiObject(e, "CategoriasVista", *c.canvas);
    GameObject& grid = engine::ui::createUiObject(e, "Categorias", view);
    view.addComponent<engine::ui::ScrollRect>().content = grid;
    view.addComponent<shell::ClearOfNotice>();
    std::size_t i = 0;
    // The counter gives a card its name and its place. At the plain scale card 5 stands in the
    // right column of the third row, as 5 / 2 is 2 and 5 is odd.
    for (const CategoryCard& card : categories(c)) {
        buildCard(c, grid, card, i++);
    }
    // A copy of the pointer for the callback below, which runs after the context is gone.
    GameObject* canvas = c.canvas;
    engine::ui::followTextScale(*canvas,
                                [canvas](float k) { categorylayout::arrangeScreen(*canvas, k); });
    auto& atras = e.createObject("AtrasAndroid").addComponent<shell::AtrasAndroid>();
    atras.nombreEscena = kMenu;
    atras.objetoCambioDeNivel = changer;
}

} // namespace

// Only ties the builder to the scene's name; no object is made here.
void registerBallCategoryScene(engine::Engine& e) {
    e.registerScene(kCategoryScene, buildCategories);
}

} // namespace ballgame

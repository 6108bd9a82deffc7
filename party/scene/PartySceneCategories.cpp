/*
 * Builds the category screen and the template of the cards shown on it. The screen has a header, a
 * notice when packs were refused, and a scrolling grid that starts below both; the notice's
 * builder returns the height it needs and the grid is moved down by that much. The grid stays
 * empty here: its content object and column count go to the controller. buildCategoryButton
 * returns a card whose changeable parts are registered with components on the card, so that it can
 * be filled in and switched between its open and locked looks without searching by name.
 */
#include "engine/ui/Animator.hpp"
#include "engine/ui/AnimatorPresets.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "party/AccionBotonCat.hpp"
#include "party/AtrasCategorias.hpp"
#include "party/ControlaJuego.hpp"
#include "party/EstadoCategoriaBloq.hpp"
#include "party/ModificaBotonCategoria.hpp"
#include "party/PackNotice.hpp"
#include "party/scene/LargerTextParts.hpp"
#include "party/scene/PartySceneParts.hpp"
#include "party/scene/PartyStyle.hpp"
#include "party/scene/PartyWidgets.hpp"
#include "shell/ClearOfNotice.hpp"
#include "shell/PopupOpener.hpp"

namespace party::scene {

namespace {

using engine::GameObject;
using engine::ui::shape;
namespace w = widgets;

// Shared by the header band, the notice below it and the top of the grid, so that the three move
// together.
constexpr float kHeaderHeight = 250;
// Room the notice takes from the grid. The panel itself is 10 lower, which leaves a gap above the
// cards.
constexpr float kPackNoticeHeight = 170;

void buildHeader(Context& c, GameObject& screen) {
    GameObject& header = engine::ui::createUiObject(c.engine, "CategoriesHeader", screen);
    shape(header).topBand(kHeaderHeight);
    GameObject& back = w::iconButton(c.engine, "BackButton", header, "back", style::kGlass,
                                     style::kWhite, style::kRoundButton, c.click);
    shape(back).anchor({0, 0.5f}).pivot({0, 0.5f}).position(style::kMargin, 0);
    // The back handler sits on the controller object. If it were absent, the button would still be
    // drawn but would have no action.
    if (auto* atras = c.game.getComponent<AtrasCategorias>()) {
        w::onClick(back, *atras, &AtrasCategorias::PulsaAtras);
        atras->botonAtrasCategori = back;
    }
    engine::ui::Text& title =
        w::localisedText(c.engine, "CategoriesTitle", header, c.text("categories"),
                         {style::kTitleSize, style::kWhite, true});
    // Insets run left, top, right, bottom. Equal sides keep the title centred over the screen
    // although the back button stands only on the left.
    shape(title.gameObject()).stretch({200, 40, 200, 40});
    // With larger text the title takes the width beside the back button, which then stays in
    // its place at the margin instead of being pushed to the edge as the title widens.
    arrangeForLargerText(screen, {"CategoriesHeader/CategoriesTitle"}, [](GameObject& self, float) {
        // The left inset begins 16 past the button's right edge, and the right one reaches 12
        // further out than the usual margin, to win width for the larger letters.
        shape(part(self, "CategoriesHeader/CategoriesTitle"))
            .stretch({style::kMargin + style::kRoundButton + 16, 40, style::kMargin - 12, 40});
    });
}

// Which of the player's packs did not load and why, above the cards; a tap shows the next ones.
float buildPackNotice(Context& c, GameObject& screen) {
    // No refused pack means no panel and no height, so the grid starts right under the header.
    if (c.refusedPacks.empty()) {
        return 0;
    }
    // Hangs from the header's lower edge: it runs from 250 to 410 below the top, and the grid
    // starts at 420.
    GameObject& notice = w::panel(c.engine, "PackProblems", screen, style::kCard, 28);
    shape(notice)
        .at({0.5f, 1}, {0, -kHeaderHeight}, {1080 - 2 * style::kMargin, kPackNoticeHeight - 10})
        .pivot({0.5f, 1});
    engine::ui::Text& title =
        w::localisedText(c.engine, "PackProblemsTitle", notice, c.text("packsRefused"),
                         {34, style::kInk, true, engine::ui::TextAlignment::MiddleLeft});
    shape(title.gameObject()).at({0, 1}, {30, -8}, {760, 50}).pivot({0, 1});
    engine::ui::Text& page =
        w::text(c.engine, "PackProblemPage", notice, "",
                {30, style::kInk, true, engine::ui::TextAlignment::MiddleRight});
    shape(page.gameObject()).at({1, 1}, {-30, -8}, {160, 50}).pivot({1, 1});
    engine::ui::Text& lines =
        w::text(c.engine, "PackProblemList", notice, "",
                {26, style::kInk, false, engine::ui::TextAlignment::MiddleLeft});
    shape(lines.gameObject()).stretch({30, 58, 30, 8});
    auto& pages = notice.addComponent<PackNotice>();
    // Entries and both text objects must be set before show(), which has to fill the page number
    // and the list; pages() is asked only after that.
    pages.entries = c.refusedPacks;
    pages.lista = lines.gameObject();
    pages.pagina = page.gameObject();
    pages.show();
    // With a single page there is nothing to turn to, so the panel is not made into a button and
    // gives no click.
    if (pages.pages() > 1) {
        w::makeButton(c.engine, notice, c.click);
        w::onClick(notice, pages, &PackNotice::Siguiente);
    }
    return kPackNoticeHeight;
}

// The value of below is the height used by the notice: the list starts at 250 with 0 and at 420
// with 170. The bottom inset keeps the banner's room free.
void buildGrid(Context& c, GameObject& screen, float below) {
    const PartySceneConfig& config = c.content.scene;
    GameObject& view = engine::ui::createUiObject(c.engine, "CategoryScroll", screen);
    shape(view).stretch({0, kHeaderHeight + below, 0, style::kBannerRoom});
    // A clear graphic lets drags and the wheel work over the gaps between cards.
    view.addComponent<engine::ui::Image>(engine::Color::clear());
    // The mask takes its shape from the clear image added above and does not draw it.
    view.addComponent<engine::ui::Mask>().showMaskGraphic = false;
    view.addComponent<shell::ClearOfNotice>();
    GameObject& content = engine::ui::createUiObject(c.engine, "CategoryGrid", view);
    // Spans the view's width and hangs from its top edge with the pivot on that edge, so added
    // height extends downward and the first row stays in place.
    shape(content).anchors({0, 1}, {1, 1}).pivot({0.5f, 1}).size(0, 0).position(0, 0);
    auto& grid = content.addComponent<engine::ui::GridLayoutGroup>();
    grid.cellSize = config.cellSize;
    grid.spacing = config.cellSpacing;
    grid.columns = config.columns;
    grid.childAlignment = engine::ui::GridLayoutGroup::Alignment::UpperCenter;
    grid.padding.top = 10;
    auto& scroll = view.addComponent<engine::ui::ScrollRect>();
    scroll.content = content;
    c.game.contentPanelCat = content;
    c.game.posicionY = config.categoryListY;
    // Must equal the grid's own column count, hence the same configuration value.
    c.game.numeroColumnasContent1 = config.columns;
}

// Counter, bar and stars: what an unlocked card shows under its explanation.
GameObject& buildProgress(Context& c, GameObject& card, ModificaBotonCategoria& parts) {
    // The parts written to the card's component at the end are the ones that change with progress;
    // the rest is fixed layout.
    GameObject& progress = engine::ui::createUiObject(c.engine, "Unlocked", card);
    shape(progress).bottomBand(190, 0);
    GameObject& barHolder = engine::ui::createUiObject(c.engine, "ProgressHolder", progress);
    shape(barHolder).at({0, 1}, {40, -10}, {270, 30}).pivot({0, 1});
    // progressBar returns the fill, not the whole bar. The bar is found by its name in the holder
    // and stretched, so the holder alone decides size and place.
    GameObject& fill =
        w::progressBar(c.engine, "Progress", barHolder, style::kShade, style::kWhite, 30);
    engine::ui::stretch(*barHolder.findChild("Progress"));
    engine::ui::Text& counter =
        w::text(c.engine, "Counter", progress, "0/0",
                {style::kSmallSize, style::kWhite, true, engine::ui::TextAlignment::MiddleRight});
    shape(counter.gameObject()).at({1, 1}, {-34, 0}, {130, 50}).pivot({1, 1});
    // "12/100" on one line: larger text makes room beside it rather than breaking it.
    counter.wrap = false;
    auto stars = w::starRow(c.engine, "Stars", progress, 86, 16, c.content.scene.starUnearned);
    // The stars' parent is the row that starRow made. Its width is three stars and two gaps: 3 *
    // 86 + 2 * 16 = 290.
    shape(*stars[0]->parent()).at({0.5f, 0}, {0, 34}, {3 * 86 + 2 * 16, 86}).pivot({0.5f, 0});
    parts.objetoNumBoton = counter.gameObject();
    parts.objetoFillCatBoton = fill;
    parts.objetoEstrella1 = stars[0];
    parts.objetoEstrella2 = stars[1];
    parts.objetoEstrella3 = stars[2];
    return progress;
}

// A shaded icon with a lock beside it and a "Locked" pill where the progress would be; the
// title and the explanation stay as readable as on an open card.
GameObject& buildLockedLook(Context& c, GameObject& card) {
    // Covers the whole card, so the positions below are measured from the card's own edges.
    GameObject& locked = engine::ui::createUiObject(c.engine, "Locked", card);
    engine::ui::stretch(locked);
    // Has the diameter and offset of the icon's halo in buildCategoryButton, 210 and -34, to lie
    // exactly over it; change both together.
    GameObject& shade =
        w::disc(c.engine, "LockedShade", locked, engine::Color{0.08f, 0.04f, 0.2f, 0.55f}, 210);
    shape(shade).anchor({0.5f, 1}).pivot({0.5f, 1}).position(0, -34);
    shade.getComponent<engine::ui::Image>()->raycastTarget = false;
    GameObject& badge = w::disc(c.engine, "LockBadge", locked, style::kCard, 120);
    shape(badge).anchor({1, 1}).pivot({1, 1}).position(-24, -24);
    GameObject& lock = w::picture(c.engine, "LockIcon", badge, "lock");
    shape(lock).size(76, 76);
    GameObject& pill = w::panel(c.engine, "LockedPill", locked, style::kCard, 40);
    shape(pill).at({0.5f, 0}, {0, 48}, {380, 96}).pivot({0.5f, 0});
    GameObject& video = w::picture(c.engine, "LockedVideoIcon", pill, "video");
    shape(video).at({0, 0.5f}, {26, 0}, {60, 60}).pivot({0, 0.5f});
    engine::ui::Text& label =
        w::localisedText(c.engine, "LockedLabel", pill, c.text("locked"), {40, style::kInk, true});
    // The left inset clears the video icon: 26 of margin, 60 of icon and 10 of gap make 96.
    shape(label.gameObject()).stretch({96, 8, 26, 8});
    return locked;
}

} // namespace

void buildCategoryScreen(Context& c) {
    GameObject& screen = engine::ui::createUiObject(c.engine, "CategoryScreen", c.canvas);
    engine::ui::stretch(screen);
    w::flowsWithText(screen, c.canvas);
    // Slides between the resting place and one canvas width, 1080, to the right, in 0.4 seconds.
    screen.addComponent<engine::ui::Animator>(
        engine::ui::panelSlideController({0, 0}, {1080, 0}, 0.4f));
    buildHeader(c, screen);
    // The inner call finishes before buildGrid starts, so the notice exists and its height is
    // known when the grid is placed.
    buildGrid(c, screen, buildPackNotice(c, screen));
    c.game.objetoJuegoCategoria = screen;
}

GameObject& buildCategoryButton(Context& c) {
    // A template below the inactive Templates object, in the same cell size that the grid uses.
    GameObject& card = w::panel(c.engine, "CategoryButton", c.templates, style::kSoftInk, 48);
    shape(card).size(c.content.scene.cellSize);
    // No click sound is set here: each category's record brings its own in sonidoBotonEspecial.
    auto& button = card.addComponent<engine::ui::Button>();
    button.scaleOnPress = true;
    button.pressedScale = 0.96f;
    auto& parts = card.addComponent<ModificaBotonCategoria>();
    auto& action = card.addComponent<AccionBotonCat>();
    auto& state = card.addComponent<EstadoCategoriaBloq>();
    card.addComponent<shell::PopupOpener>();
    // The handler is a component of the card itself, created above it; a press therefore concerns
    // this card alone.
    w::onClick(card, action, &AccionBotonCat::AccionBotonCategoria);

    // From the top down, the halo takes 34 to 244, the title 262 to 346 and the explanation 348 to
    // 444. Title and explanation nearly touch, so enlarging one means moving the other.
    GameObject& halo = w::disc(c.engine, "IconHalo", card, style::kGlassStrong, 210);
    shape(halo).anchor({0.5f, 1}).pivot({0.5f, 1}).position(0, -34);
    GameObject& icon = w::picture(c.engine, "Icon", halo, "");
    shape(icon).size(150, 150);
    parts.objetoIconoBoton = icon;

    w::TextStyle titleStyle{54, style::kWhite, true};
    engine::ui::Text& title = w::localisedText(c.engine, "Title", card, {}, titleStyle);
    title.outline = style::kShade;
    shape(title.gameObject()).at({0.5f, 1}, {0, -262}, {430, 84}).pivot({0.5f, 1});
    parts.objetoTitBoton = title.gameObject();
    engine::ui::Text& explanation =
        w::localisedText(c.engine, "Explanation", card, {}, {34, style::kWhite});
    shape(explanation.gameObject()).at({0.5f, 1}, {0, -348}, {420, 96}).pivot({0.5f, 1});
    parts.objetoExpliBoton = explanation.gameObject();

    // Both looks exist on the card at once; the state component receives the two objects and can
    // show one in place of the other.
    state.objetoCatDesbloqueada = buildProgress(c, card, parts);
    state.objetoCatBloqueada = buildLockedLook(c, card);
    return card;
}

} // namespace party::scene

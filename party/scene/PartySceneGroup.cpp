#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "party/GroupCategoryCard.hpp"
#include "party/GroupCategoryPick.hpp"
#include "party/GroupScreens.hpp"
#include "party/scene/PartySceneParts.hpp"
#include "party/scene/PartyStyle.hpp"
#include "party/scene/PartyWidgets.hpp"

namespace party::scene {

namespace {

using engine::GameObject;
using engine::ui::shape;
using engine::ui::TextAlignment;
namespace w = widgets;

constexpr float kHeaderHeight = 330;
constexpr float kCardWidth = 1080 - 2 * style::kMargin;
constexpr float kCardHeight = 190;

void buildHeader(Context& c, GameObject& screen, GroupCategoryPick& pick) {
    GameObject& header = engine::ui::createUiObject(c.engine, "GroupPickHeader", screen);
    shape(header).topBand(kHeaderHeight);
    GameObject& back = w::iconButton(c.engine, "GroupPickBack", header, "back", style::kGlass,
                                     style::kWhite, style::kRoundButton, c.click);
    shape(back).anchor({0, 1}).pivot({0, 1}).position(style::kMargin, -60);
    w::onClick(back, pick, &GroupCategoryPick::PulsaAtras);
    engine::ui::Text& title =
        w::localisedText(c.engine, "GroupPickTitle", header, c.text("groupPickTitle"),
                         {style::kTitleSize, style::kWhite, true});
    shape(title.gameObject())
        .anchors({0, 1}, {1, 1})
        .pivot({0.5f, 1})
        .size(-400, 132)
        .position(30, -60);
    engine::ui::Text& hint =
        w::localisedText(c.engine, "GroupPickHint", header, c.text("groupPickHint"),
                         {style::kBodySize, style::kLavender});
    shape(hint.gameObject()).at({0.5f, 0}, {0, 40}, {960, 96}).pivot({0.5f, 0});
}

GameObject& buildList(Context& c, GameObject& screen) {
    GameObject& view = engine::ui::createUiObject(c.engine, "GroupPickScroll", screen);
    shape(view).stretch({0, kHeaderHeight, 0, style::kBannerRoom});
    view.addComponent<engine::ui::Image>(engine::Color::clear());
    view.addComponent<engine::ui::Mask>().showMaskGraphic = false;
    GameObject& content = engine::ui::createUiObject(c.engine, "GroupPickList", view);
    shape(content).anchors({0, 1}, {1, 1}).pivot({0.5f, 1}).size(0, 0).position(0, 0);
    auto& grid = content.addComponent<engine::ui::GridLayoutGroup>();
    grid.cellSize = {kCardWidth, kCardHeight};
    grid.spacing = {0, 28};
    grid.columns = 1;
    grid.childAlignment = engine::ui::GridLayoutGroup::Alignment::UpperCenter;
    grid.padding.top = 10;
    view.addComponent<engine::ui::ScrollRect>().content = content;
    return content;
}

// A wide card: the category's icon on a halo, its title, and the group's progress, or a lock.
GameObject& buildCard(Context& c) {
    GameObject& card = w::panel(c.engine, "GroupCategoryCard", c.templates, style::kSoftInk, 48);
    shape(card).size(kCardWidth, kCardHeight);
    w::makeButton(c.engine, card, c.click).pressedScale = 0.97f;
    auto& parts = card.addComponent<GroupCategoryCard>();
    GameObject& halo = w::disc(c.engine, "GroupCardHalo", card, style::kGlassStrong, 150);
    shape(halo).anchor({0, 0.5f}).pivot({0, 0.5f}).position(24, 0);
    GameObject& icon = w::picture(c.engine, "GroupCardIcon", halo, "");
    shape(icon).size(110, 110);
    parts.icono = icon;
    engine::ui::Text& title = w::localisedText(
        c.engine, "GroupCardTitle", card, {}, {56, style::kWhite, true, TextAlignment::MiddleLeft});
    title.outline = style::kShade;
    shape(title.gameObject()).at({0, 1}, {200, -22}, {560, 90}).pivot({0, 1});
    parts.titulo = title.gameObject();
    GameObject& barHolder = engine::ui::createUiObject(c.engine, "GroupCardBarHolder", card);
    shape(barHolder).at({0, 0}, {204, 40}, {500, 26}).pivot({0, 0});
    parts.barra =
        w::progressBar(c.engine, "GroupCardBar", barHolder, style::kShade, style::kWhite, 26);
    engine::ui::stretch(*barHolder.findChild("GroupCardBar"));
    engine::ui::Text& counter =
        w::text(c.engine, "GroupCardCounter", card, "0/0",
                {style::kButtonSize, style::kWhite, true, TextAlignment::MiddleRight});
    shape(counter.gameObject()).at({1, 0.5f}, {-36, 0}, {200, 80}).pivot({1, 0.5f});
    parts.contador = counter.gameObject();
    GameObject& lock = w::disc(c.engine, "GroupCardLock", card, style::kCard, 110);
    shape(lock).anchor({1, 0.5f}).pivot({1, 0.5f}).position(-36, 0);
    GameObject& lockIcon = w::picture(c.engine, "GroupCardLockIcon", lock, "lock");
    shape(lockIcon).size(70, 70);
    parts.candado = lock;
    card.setActive(false);
    return card;
}

GameObject& buildLockedNotice(Context& c, GameObject& screen) {
    GameObject& pill = w::panel(c.engine, "GroupLockedNotice", screen, style::kCard, 48);
    shape(pill).at({0.5f, 0}, {0, style::kBannerRoom + 40}, {940, 140}).pivot({0.5f, 0});
    GameObject& icon = w::picture(c.engine, "GroupLockedIcon", pill, "lock");
    shape(icon).at({0, 0.5f}, {36, 0}, {72, 72}).pivot({0, 0.5f});
    engine::ui::Text& text = w::localisedText(c.engine, "GroupLockedText", pill,
                                              c.text("groupLockedNotice"), {40, style::kInk, true});
    shape(text.gameObject()).stretch({130, 12, 36, 12});
    pill.setActive(false);
    return pill;
}

} // namespace

void buildGroupScreens(Context& c) {
    GameObject& screen =
        engine::ui::createUiObject(c.engine, groupscreens::kCategoriesPanel, c.canvas);
    engine::ui::stretch(screen);
    // Over the menu and the category screen; the deep backdrop shows through.
    GameObject& backdrop = w::panel(c.engine, "GroupPickBackdrop", screen, style::kBackdrop, 0);
    engine::ui::stretch(backdrop);
    auto& pick = screen.addComponent<GroupCategoryPick>();
    buildHeader(c, screen, pick);
    pick.contenido = buildList(c, screen);
    pick.plantillaTarjeta = buildCard(c);
    pick.avisoBloqueada = buildLockedNotice(c, screen);
    GameObject& round = buildGroupRound(c, screen);
    pick.panelRonda = round;
    screen.setActive(false);
}

} // namespace party::scene

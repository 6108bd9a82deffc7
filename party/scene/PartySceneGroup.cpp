/*
 * Builds the screen where a group picks its category: header, scrolling list, card template and a
 * notice for locked categories, all handed to a GroupCategoryPick on the screen. Creation and
 * placement are separate: the builders make the parts, and arrangePick and arrangeCard then
 * position them for the current text scale, with fixed sizes up to 1 and computed ones above. The
 * arranging code finds parts by name, so it can run only once they exist, and renaming a part
 * means changing its lookup. The finished screen is left inactive.
 */
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/TextScaleLayout.hpp"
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

// Header height at normal text size; larger text computes its own in arrangePick.
constexpr float kHeaderHeight = 330;
constexpr float kCardWidth = 1080 - 2 * style::kMargin;
constexpr float kCardHeight = 190;

float largerCardHeight(float s) {
    return 50 + 205 * s;
}

// Only the back button gets its place here; title and hint are positioned by arrangePick.
void buildHeader(Context& c, GameObject& screen, GroupCategoryPick& pick) {
    GameObject& header = engine::ui::createUiObject(c.engine, "GroupPickHeader", screen);
    shape(header).topBand(kHeaderHeight);
    GameObject& back = w::iconButton(c.engine, "GroupPickBack", header, "back", style::kGlass,
                                     style::kWhite, style::kRoundButton, c.click);
    // Tied to the header's top edge, so it stays put when larger text makes the header taller.
    shape(back).anchor({0, 1}).pivot({0, 1}).position(style::kMargin, -60);
    w::onClick(back, pick, &GroupCategoryPick::PulsaAtras);
    w::localisedText(c.engine, "GroupPickTitle", header, c.text("groupPickTitle"),
                     {style::kTitleSize, style::kWhite, true});
    w::localisedText(c.engine, "GroupPickHint", header, c.text("groupPickHint"),
                     {style::kBodySize, style::kLavender});
}

// Larger text puts the title on its own two lines under the back button, with three for the
// hint, and the list below them; the locked notice gets a second line.
void arrangePick(GameObject& screen) {
    // Dereferences the result at once: each path below must name an existing child, which is why
    // header, list and notice are built before this runs.
    const auto find = [&](const char* name) {
        return engine::Ref<GameObject>(*screen.findChild(name));
    };
    // Used by index below: 0 header, 1 title, 2 hint, 3 scroll view, 4 list, 5 locked notice.
    // Adding an entry in the middle shifts the others.
    const engine::Ref<GameObject> p[] = {find("GroupPickHeader"),
                                         find("GroupPickHeader/GroupPickTitle"),
                                         find("GroupPickHeader/GroupPickHint"),
                                         find("GroupPickScroll"),
                                         find("GroupPickScroll/GroupPickList"),
                                         find("GroupLockedNotice")};
    // The array is captured by copy, as the callback may run after this function has returned.
    engine::ui::followTextScale(screen, [p](float s) {
        auto* grid = p[4]->getComponent<engine::ui::GridLayoutGroup>();
        // Sets everything again, not just what differs, so that going back from larger text
        // restores the normal layout in full.
        if (s <= 1) {
            shape(*p[0]).topBand(kHeaderHeight);
            // Anchored to both sides, so -400 means 400 narrower than the header: on a width of
            // 1080 the title is 680 wide and, moved by 30, spans 230 to 910, past the back button.
            shape(*p[1]).anchors({0, 1}, {1, 1}).pivot({0.5f, 1}).size(-400, 132).position(30, -60);
            shape(*p[2]).at({0.5f, 0}, {0, 40}, {960, 96}).pivot({0.5f, 0});
            engine::ui::stretch(*p[3], {0, kHeaderHeight, 0, style::kBannerRoom});
            grid->cellSize = {kCardWidth, kCardHeight};
            grid->fitHeight = false;
            shape(*p[5]).size(940, 140);
            return;
        }
        const float title = 197 * s;
        const float hint = 154 * s;
        // Top room for the back button, the title, a gap of 10, the hint and 20 below. At s = 1.5
        // this is 200 + 295.5 + 10 + 231 + 20 = 756.5, and the hint starts at 505.5, right after
        // the gap.
        const float header = 200 + title + 10 + hint + 20;
        shape(*p[0]).topBand(header);
        shape(*p[1]).at({0.5f, 1}, {0, -200}, {kCardWidth, title}).pivot({0.5f, 1});
        shape(*p[2]).at({0.5f, 1}, {0, -(210 + title)}, {960, hint}).pivot({0.5f, 1});
        engine::ui::stretch(*p[3], {0, header, 0, style::kBannerRoom});
        // Cells grow with the text here, while the list's view has moved down by the new header
        // height.
        grid->cellSize = {kCardWidth, largerCardHeight(s)};
        grid->fitHeight = true;
        shape(*p[5]).size(940, 140 * s);
    });
}

// Returns the list inside the view, not the view: cards belong in the list. The view's own
// rectangle and the final cell size come from arrangePick.
GameObject& buildList(Context& c, GameObject& screen) {
    GameObject& view = engine::ui::createUiObject(c.engine, "GroupPickScroll", screen);
    // Invisible, but it gives the mask its shape and catches drags between the cards.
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

// With larger text a card's title takes two lines over its whole width, and the bar shares the
// line under it with the counter (or the lock). Each copy of the card arranges its own parts.
void arrangeCard(GameObject& card) {
    // Captures nothing and looks the parts up in the card it is given; a captured reference would
    // make copies move the template's parts.
    const auto arrange = [](GameObject& self, float s) {
        GameObject& title = *self.findChild("GroupCardTitle");
        GameObject& bar = *self.findChild("GroupCardBarHolder");
        GameObject& counter = *self.findChild("GroupCardCounter");
        GameObject& lock = *self.findChild("GroupCardLock");
        if (s <= 1) {
            // Normal text: title and bar sit left of the counter, which is centred on the card's
            // right side.
            shape(title).at({0, 1}, {200, -22}, {560, 90}).pivot({0, 1});
            shape(bar).at({0, 0}, {204, 40}, {500, 26}).pivot({0, 0});
            shape(counter).at({1, 0.5f}, {-36, 0}, {200, 80}).pivot({1, 0.5f});
            shape(lock).anchor({1, 0.5f}).pivot({1, 0.5f}).position(-36, 0);
            return;
        }
        // Height of the shared bottom line; counter, bar and lock are all aligned to it.
        const float line = 64 * s;
        // Leaves 200 on the left for the icon and 36 on the right.
        shape(title).at({0, 1}, {200, -22}, {kCardWidth - 236, 140 * s}).pivot({0, 1});
        shape(counter).at({1, 0}, {-36, 16}, {300, line}).pivot({1, 0});
        // Centres the bar, 26 high, on the line: at s = 1.5 the line is 96 high and the bar runs
        // from 51 to 77 around its middle at 64. The width leaves 20 before the counter, which is
        // 300 wide.
        shape(bar)
            .at({0, 0}, {204, 16 + line / 2 - 13}, {kCardWidth - 204 - 36 - 320, 26})
            .pivot({0, 0});
        // The lock is 110 high, so subtracting 55 puts its centre on the line as well.
        shape(lock).anchor({1, 0}).pivot({1, 0}).position(-36, 16 + line / 2 - 55);
    };
    // Places the parts at once for normal text; the component then holds the same function for
    // other scales.
    arrange(card, 1);
    card.addComponent<engine::ui::TextScaleLayout>().arrange = arrange;
}

// A wide card: the category's icon on a halo, its title, and the group's progress, or a lock.
GameObject& buildCard(Context& c) {
    GameObject& card = w::panel(c.engine, "GroupCategoryCard", c.templates, style::kSoftInk, 48);
    shape(card).size(kCardWidth, kCardHeight);
    // Gives press effect and sound only; what a press does is not decided here.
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
    parts.titulo = title.gameObject();
    // The holder is what arrangeCard moves; the bar just stretches to fill it, and barra gets the
    // fill that progressBar returns.
    GameObject& barHolder = engine::ui::createUiObject(c.engine, "GroupCardBarHolder", card);
    parts.barra =
        w::progressBar(c.engine, "GroupCardBar", barHolder, style::kShade, style::kWhite, 26);
    engine::ui::stretch(*barHolder.findChild("GroupCardBar"));
    engine::ui::Text& counter =
        w::text(c.engine, "GroupCardCounter", card, "0/0",
                {style::kButtonSize, style::kWhite, true, TextAlignment::MiddleRight});
    parts.contador = counter.gameObject();
    // Stands where the counter does, so a card should show one or the other.
    GameObject& lock = w::disc(c.engine, "GroupCardLock", card, style::kCard, 110);
    GameObject& lockIcon = w::picture(c.engine, "GroupCardLockIcon", lock, "lock");
    shape(lockIcon).size(70, 70);
    parts.candado = lock;
    // Has to come after the last part is created, as it looks up title, bar, counter and lock.
    arrangeCard(card);
    card.setActive(false);
    return card;
}

GameObject& buildLockedNotice(Context& c, GameObject& screen) {
    GameObject& pill = w::panel(c.engine, "GroupLockedNotice", screen, style::kCard, 48);
    // Floats 40 above the lower edge of the list, which ends at the banner's room.
    shape(pill).at({0.5f, 0}, {0, style::kBannerRoom + 40}, {940, 140}).pivot({0.5f, 0});
    GameObject& icon = w::picture(c.engine, "GroupLockedIcon", pill, "lock");
    shape(icon).at({0, 0.5f}, {36, 0}, {72, 72}).pivot({0, 0.5f});
    engine::ui::Text& text = w::localisedText(c.engine, "GroupLockedText", pill,
                                              c.text("groupLockedNotice"), {40, style::kInk, true});
    // The left inset of 130 clears the icon: 36 + 72, and 22 of gap.
    shape(text.gameObject()).stretch({130, 12, 36, 12});
    pill.setActive(false);
    return pill;
}

} // namespace

// The pick component comes before the header, whose back button calls it. The arranging waits
// until header, list and notice exist.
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
    arrangePick(screen);
    // Built with the screen still active; the screen is switched off only after its last part is
    // in place.
    GameObject& round = buildGroupRound(c, screen);
    pick.panelRonda = round;
    screen.setActive(false);
}

} // namespace party::scene

/*
 * Builds button panels from a shared template and checks the colours, child counts and content
 * size that come out. A helper fills the panel's parallel lists and leaves a build scope, and one
 * engine step then lets the panel build its children, so the checks come after that step. The last
 * test drives the switch between scroll views instead.
 */
#include "promo/PanelBotones.hpp"

#include "promo/ActivaDesactivaScroll.hpp"
#include "tests/promo/CatalogueFixture.hpp"

#include <gtest/gtest.h>

namespace cataloguetest {
namespace {

class PanelBotonesTest : public CatalogueFixture {
protected:
    // Only the template list can differ in length from the others, because the remaining lists all
    // take their length from `prices`. The build scope keeps the panel from waking until it ends
    // on return, when the lists are full.
    promo::PanelBotones& panel(std::size_t copies, std::vector<std::string> prices) {
        engine::Engine::BuildScope scope(engine());
        GameObject& o = engine::ui::createUiObject(engine(), "Panel", canvas);
        auto& grid = o.addComponent<engine::ui::GridLayoutGroup>();
        grid.cellSize = {300, 200};
        grid.spacing = {10, 20};
        auto& p = o.addComponent<promo::PanelBotones>();
        for (std::size_t i = 0; i < copies; ++i) {
            p.botonPrefab.emplace_back(*buttonTemplate);
        }
        // The length is read before `prices` is moved from below.
        const std::size_t n = prices.size();
        p.titulo.assign(n, "Title");
        p.enlaceApp.assign(n, "https://example.org/");
        p.icono.assign(n, "icon");
        p.categoria.assign(n, "Puzzles");
        p.iconoPegi.assign(n, "age3");
        p.valoracion.assign(n, "4.5");
        p.pago = std::move(prices);
        return p;
    }

    std::vector<engine::Color> priceColours(const GameObject& o) const {
        std::vector<engine::Color> colours;
        for (std::size_t i = 0; i < o.childCount(); ++i) {
            colours.push_back(o.child(i).getComponent<ModificadorBoton>()->sistemaPago->color);
        }
        return colours;
    }
};

TEST_F(PanelBotonesTest, FreeIsGreenPaidIsMagentaAndOtherLabelsKeepTheirColour) {
    buttonTemplate->getComponent<ModificadorBoton>()->sistemaPago->color = engine::Color::black();
    // All three entries point at one template object, so a colour written for one button carries
    // over to the next. "Gratis" sets no colour and shows the magenta left by "PAID", not the
    // initial black.
    auto& p = panel(3, {"FREE", "PAID", "Gratis"});
    t.step();
    const auto colours = priceColours(p.gameObject());
    ASSERT_EQ(colours.size(), 3u);
    EXPECT_EQ(colours[0], (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(colours[1], (engine::Color{1, 0, 1, 1}));
    EXPECT_EQ(colours[2], (engine::Color{1, 0, 1, 1})) << "the template's last colour stays";
    EXPECT_FLOAT_EQ(p.valorContent, 3 * kRow * 0.5f);
    EXPECT_FALSE(t.logHas("differ in length"));
}

TEST_F(PanelBotonesTest, ListsOfDifferentLengthsBuildOnlyTheCompleteEntriesWithOneWarning) {
    // Four templates against two prices: the shorter list decides, so two buttons are built.
    auto& shortPrices = panel(4, {"FREE", "PAID"});
    t.step();
    EXPECT_EQ(shortPrices.gameObject().childCount(), 2u);
    EXPECT_FLOAT_EQ(shortPrices.valorContent, 2 * kRow * 0.5f);
    EXPECT_EQ(t.logCount("only the 2 complete entries are built"), 1u);

    auto& fewTemplates = panel(1, {"FREE", "PAID", "FREE"});
    t.step();
    EXPECT_EQ(fewTemplates.gameObject().childCount(), 1u);
}

TEST_F(PanelBotonesTest, OneScrollViewShowsAtATime) {
    GameObject& all = engine().createObject("All");
    GameObject& free = engine().createObject("Free");
    auto& views = engine().createObject("Views").addComponent<promo::ActivaDesactivaScroll>();
    views.scrollAll = all;
    views.scrollFree = free;
    t.step();
    EXPECT_TRUE(all.activeSelf());
    EXPECT_FALSE(free.activeSelf());
    views.ActivaAplicacionesFree();
    EXPECT_FALSE(all.activeSelf());
    EXPECT_TRUE(free.activeSelf());
    // `scrollPaid` was not set, yet the free view must still be hidden.
    views.ActivaAplicacionesPaid();
    EXPECT_FALSE(free.activeSelf()) << "a view that is not set is skipped";
}

} // namespace
} // namespace cataloguetest

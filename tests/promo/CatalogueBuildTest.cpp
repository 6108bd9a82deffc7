/*
 * Follows the promo catalogue from its source lists to the buttons on screen. Each test adds
 * lists, calls build() and advances the clock past the second of loading before it looks at the
 * result. The checks cover the copied button parts, the order by rating, the position numbers, the
 * free and paid filters, and the content height, which depends on the shown buttons and the
 * columns.
 */
#include "tests/promo/CatalogueFixture.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace cataloguetest {
namespace {

using ::testing::ElementsAre;

class CatalogueBuildTest : public CatalogueFixture {};

TEST_F(CatalogueBuildTest, WithoutSourceListsNothingIsBuiltAndTheContentHasNoHeight) {
    auto& c = build();
    // The first "show all" is still waiting after build(); 1.1 seconds takes it past its second of
    // loading.
    t.advance(1.1);
    EXPECT_EQ(c.numeroBotonesTotales, 0);
    EXPECT_TRUE(c.botonesEnPantalla.empty());
    EXPECT_EQ(c.valorContentPanel, 0);
    EXPECT_EQ(height(), 0);
    EXPECT_EQ(content->rect().anchoredPosition.y, -40) << "placed at posicionY all the same";
}

TEST_F(CatalogueBuildTest, EachGameIsWrittenIntoTheTemplateAndCopiedUnderTheCatalogue) {
    sourceList(false, {{"Alpha", 4.5f, Item::TIPO_CATEGORIA::CARTAS, Item::EDAD::PEGI_12}});
    sourceList(true, {{"Beta", 3}, {"Gamma", 2}});
    auto& c = build();
    EXPECT_EQ(c.numeroBotonesTotales, 3);
    EXPECT_EQ(c.numeroBotonesGratis, 1);
    EXPECT_EQ(c.numeroBotonesPago, 2);
    ASSERT_EQ(c.listaAplicacionesActivas.size(), 3u);
    // The entry is the shared template, not the copy under the content, so it cannot lead to a
    // game's button. That is why the loop below searches the children by title.
    EXPECT_EQ(c.listaAplicacionesActivas[2].get(), buttonTemplate);
    t.advance(1.1);
    GameObject* alpha = nullptr;
    for (std::size_t i = 0; i < content->childCount(); ++i) {
        auto* parts = content->child(i).getComponent<ModificadorBoton>();
        if (parts->tituloPrefab->text == "Alpha") {
            alpha = &content->child(i);
        }
    }
    ASSERT_NE(alpha, nullptr);
    auto& parts = *alpha->getComponent<ModificadorBoton>();
    EXPECT_EQ(parts.iconoPrefab->sprite, "icon_Alpha");
    EXPECT_EQ(parts.bannerPrefab->sprite, "icon_Alpha") << "no banner: the icon stands in";
    EXPECT_EQ(parts.categoriaPrefab->text, "Cards");
    EXPECT_EQ(parts.iconoPegiPrefab->sprite, "age12");
    EXPECT_EQ(parts.sistemaPago->text, "Free");
    EXPECT_EQ(parts.sistemaPago->color, engine::Color::hex(0x16A34A));
    EXPECT_EQ(parts.valoracionPrefab->text, "4.5");
    EXPECT_EQ(parts.enlaceAppPrefab, "https://example.org/Alpha");
    EXPECT_FALSE(parts.esPago);
    EXPECT_EQ(height(), 3 * kRow);
    EXPECT_EQ(buttonTemplate->getComponent<ModificadorBoton>()->tituloPrefab->text, "Gamma")
        << "the template keeps the last game written into it";
}

TEST_F(CatalogueBuildTest, GenresAndRatingsOutsideTheirListsLeaveTheItemsOwnValues) {
    ConfiguraPanel& list = sourceList(false, {{"Odd", 1}});
    // 17 and 9 lie outside the genres and ages that the catalogue translates, so the item's own
    // text and icon must come through. The items can still be changed here because nothing is read
    // before build().
    list.itemList[0].cateBoton = static_cast<Item::TIPO_CATEGORIA>(17);
    list.itemList[0].textoCategoria = "Own genre";
    list.itemList[0].pegi = static_cast<Item::EDAD>(9);
    list.itemList[0].iconoPegi = "own_age";
    build();
    t.advance(1.1);
    auto& parts = *content->child(0).getComponent<ModificadorBoton>();
    EXPECT_EQ(parts.categoriaPrefab->text, "Own genre");
    EXPECT_EQ(parts.iconoPegiPrefab->sprite, "own_age");
}

TEST_F(CatalogueBuildTest, TheContentHeightIsDividedByTheColumnsWithoutRounding) {
    sourceList(false, {{"A", 1}, {"B", 2}, {"C", 3}});
    auto& c = build(2);
    t.advance(1.1);
    // Three rows of 220 over two columns give 330, one and a half rows, although the grid needs
    // two rows for three buttons.
    EXPECT_FLOAT_EQ(c.valorContentPanel, 3 * kRow / 2);
    EXPECT_FLOAT_EQ(height(), 330);
}

TEST_F(CatalogueBuildTest, ExactTenthsComeFirstHighestFirstAndOtherRatingsEndBehindThem) {
    sourceList(false, {{"Mid", 4.45f}, {"Low", 4.4f}, {"High", 4.5f}, {"Top", 5}, {"Zero", 0}});
    build();
    t.advance(1.1);
    // 5, 4.5, 4.4 and 0 are exact tenths and sort downwards. 4.45 is not one, so "Mid" ends last,
    // behind even "Zero", instead of between "High" and "Low".
    EXPECT_THAT(order(), ElementsAre("Top", "High", "Low", "Zero", "Mid"));
    EXPECT_THAT(positions(), ElementsAre("1", "2", "3", "4", "5"));
}

TEST_F(CatalogueBuildTest, ThePaidFilterHidesFreeButtonsWhoseChildPositionsStillCount) {
    sourceList(false, {{"FreeTop", 5}, {"FreeLow", 1}});
    sourceList(true, {{"PaidOdd", 4.45f}, {"PaidHigh", 4}});
    auto& c = build();
    t.advance(1.1);
    // Free and paid games are ranked together: 5, 4 and 1, then the 4.45 that is no exact tenth.
    ASSERT_THAT(order(), ElementsAre("FreeTop", "PaidHigh", "FreeLow", "PaidOdd"));
    c.MostrandoPago();
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_TRUE(order().empty()) << "nothing shows during the second of loading";
    t.advance(1.05);
    EXPECT_FALSE(loading->activeSelf());
    // Before the filter the children were FreeTop, PaidHigh, FreeLow, PaidOdd. PaidHigh moves to
    // the front, the two hidden free buttons keep their places behind it, and PaidOdd stays
    // fourth, hence the numbers 1 and 4.
    EXPECT_THAT(order(true), ElementsAre("PaidHigh", "-", "-", "PaidOdd"))
        << "the rating pass moves only the shown exact tenths";
    EXPECT_THAT(positions(), ElementsAre("1", "4")) << "numbers count the hidden buttons";
    // Unlike the numbers, the height leaves hidden buttons out: two rows, 440.
    EXPECT_EQ(height(), 2 * kRow);
    c.MostrandoGratis();
    t.advance(1.05);
    EXPECT_THAT(order(), ElementsAre("FreeTop", "FreeLow"));
}

TEST_F(CatalogueBuildTest, ShowingNoneEndsWithNothingShownAndTheLoadingIndicatorStillUp) {
    sourceList(false, {{"A", 1}, {"B", 2}});
    auto& c = build();
    t.advance(1.1);
    c.MostrandoNinguno();
    // Well past the second after which the other filters take the indicator down.
    t.advance(1.5);
    EXPECT_TRUE(order().empty());
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_EQ(height(), 0);
}

TEST_F(CatalogueBuildTest, TwoFiltersWithinASecondShowTheFirstResultThenTheSecond) {
    sourceList(false, {{"F", 1}});
    sourceList(true, {{"P", 2}});
    auto& c = build();
    t.advance(1.1);
    c.MostrandoPago();
    t.advance(0.5);
    c.MostrandoGratis();
    // The first filter was set at 0 and the second at 0.5. At 1.05 only the first has had its
    // second, so the paid game shows; at 1.55 the second takes over. A new filter neither cancels
    // nor restarts the one already waiting.
    t.advance(0.55);
    EXPECT_THAT(order(), ElementsAre("P"));
    t.advance(0.5);
    EXPECT_THAT(order(), ElementsAre("F"));
}

} // namespace
} // namespace cataloguetest

/*
 * Checks how the game controller turns its category records into a menu of buttons and a set of
 * round panels, and how stored progress shows on them. A case writes preferences, calls build()
 * with a number of categories and an optional change to the controller, then reads the created
 * objects, the records and the preferences again. Preferences are the shared state: the build
 * reads and corrects them, and the controller's refresh methods read them anew, so a value stored
 * after the build shows only once the matching refresh has run. Values meant to affect the build
 * must therefore be stored before it.
 */
#include "party/TIPO_COINCIDENCIA.hpp"
#include "tests/party/CatalogFixture.hpp"

#include <array>
#include <gmock/gmock.h>

namespace catalogtest {
namespace {

using party::BOTON_DE;
using party::BOTON_ES;

// Only categories that start unlocked get a lock value written; for the others the key stays
// absent, which is not the same as a stored 0. Category 0 starts unlocked without any change here,
// category 5 because the case asks for it.
TEST_F(CatalogTest, FreshInstallShowsEmptyProgressAndUnlocksTheStartCategories) {
    build(8, [](ControlaJuego& c) { c.categoriaDatos[5].empiezaDesbloqueado = true; });
    EXPECT_EQ(textOf(*count), "0/8");
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        int n = questionsOf(static_cast<int>(i));
        EXPECT_EQ(textOf(*partsOf(i).objetoNumBoton), "0/" + std::to_string(n));
        EXPECT_FLOAT_EQ(fillOf(*partsOf(i).objetoFillCatBoton), 0);
        for (auto* star : {&partsOf(i).objetoEstrella1, &partsOf(i).objetoEstrella2,
                           &partsOf(i).objetoEstrella3}) {
            EXPECT_EQ(colourOf(*star), controller->colorEstrellaDesactiva);
        }
        bool startsUnlocked = i == 0 || i == 5;
        EXPECT_EQ(prefs().has(keyOf(static_cast<int>(i))), startsUnlocked);
        if (startsUnlocked) {
            EXPECT_EQ(prefs().getInt(keyOf(static_cast<int>(i))), 1);
        }
    }
    // With nothing completed the total bar keeps a sliver of 0.023, unlike the category bars,
    // which go down to exactly 0.
    EXPECT_FLOAT_EQ(fillOf(*totalFill), 0.023f);
    EXPECT_TRUE(prefs().has("CATEGORIAS_COMPLETADAS"));
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(prefs().getInt("CATEGORIAS_COMPLETADAS", -1), 0);
}

// The unlock value 1 is written only where nothing is stored. Overwriting would lose the 7 at
// every start.
TEST_F(CatalogTest, AStartUnlockedCategoryKeepsALockValueAlreadyStored) {
    prefs().setInt(keyOf(0), 7);
    build(1);
    EXPECT_EQ(prefs().getInt(keyOf(0)), 7);
}

// The first half reads progress stored before the build, 3 / 4 = 0.75. The second stores a
// position afterwards, which reaches the button only through ActualizaMarcadorBoton().
TEST_F(CatalogTest, StoredProgressShowsOnTheButtons) {
    prefs().setInt(keyOf(2) + "_PREG_ACTIVA", 3); // of 4
    build(3);
    EXPECT_EQ(textOf(*partsOf(2).objetoNumBoton), "3/4");
    EXPECT_FLOAT_EQ(fillOf(*partsOf(2).objetoFillCatBoton), 0.75f);

    prefs().setInt(keyOf(1) + "_PREG_ACTIVA", 1); // of 3
    controller->ActualizaMarcadorBoton();
    EXPECT_EQ(textOf(*partsOf(1).objetoNumBoton), "1/3");
    EXPECT_FLOAT_EQ(fillOf(*partsOf(1).objetoFillCatBoton), 1.0f / 3.0f);
}

// A position stored past the list (70 of 60 after the list got shorter) shows the count.
TEST_F(CatalogTest, AStoredPositionPastTheQuestionCountShowsTheCount) {
    // Positions are held between 0 and the question count, for the text and the bar alike: 70 of 3
    // shows 3/3 and a full bar, -5 of 2 shows 0/2 and an empty one.
    prefs().setInt(keyOf(1) + "_PREG_ACTIVA", 70); // of 3
    prefs().setInt(keyOf(0) + "_PREG_ACTIVA", -5); // of 2
    build(2);
    EXPECT_EQ(textOf(*partsOf(1).objetoNumBoton), "3/3");
    EXPECT_FLOAT_EQ(fillOf(*partsOf(1).objetoFillCatBoton), 1.0f);
    EXPECT_EQ(textOf(*partsOf(0).objetoNumBoton), "0/2");
    EXPECT_FLOAT_EQ(fillOf(*partsOf(0).objetoFillCatBoton), 0.0f);
    // The refresh must apply the same limits as the build, or the text would go back to 70/3.
    controller->ActualizaMarcadorBoton();
    EXPECT_EQ(textOf(*partsOf(1).objetoNumBoton), "3/3");
}

// The build takes back a completed flag when questions are left, so category 4 also needs its
// position at the end of its list to be counted: 1 / 8 = 0.125.
TEST_F(CatalogTest, CompletedBarCountsCompletedCategories) {
    prefs().setInt(keyOf(4) + "_COMPLETADO", 1);
    prefs().setInt(keyOf(4) + "_PREG_ACTIVA", questionsOf(4));
    build(8);
    EXPECT_FLOAT_EQ(fillOf(*totalFill), 0.125f);
    EXPECT_EQ(prefs().getInt("CATEGORIAS_COMPLETADAS"), 1);
    // The menu shows the progress towards the goal, not the goal alone.
    EXPECT_EQ(textOf(*count), "1/8");

    // The recount looks at the flags alone: category 6 counts without a stored position. With
    // category 4 at 2, only category 6 is left and the bar stays at 1 / 8; back at 1, both count
    // and give 2 / 8 = 0.25.
    prefs().setInt(keyOf(6) + "_COMPLETADO", 1);
    prefs().setInt(keyOf(4) + "_COMPLETADO", 2); // only 1 counts
    controller->ActualizaNumeroTotalCategorias();
    EXPECT_FLOAT_EQ(fillOf(*totalFill), 0.125f);
    prefs().setInt(keyOf(4) + "_COMPLETADO", 1);
    controller->ActualizaNumeroTotalCategorias();
    EXPECT_FLOAT_EQ(fillOf(*totalFill), 0.25f);
    EXPECT_EQ(controller->valorNumeroDeCategoriasCompletedas, 2);
    EXPECT_EQ(textOf(*count), "2/8");
    EXPECT_EQ(prefs().getInt("CATEGORIAS_COMPLETADAS"), 2);
}

// Values 0 to 3 light that many stars from the first on and switch the rest off. Any other value
// in the table leaves the three colours as they were, though the record still takes the number.
TEST_F(CatalogTest, StarsFollowTheStoredStarCount) {
    build(1);
    const engine::Color on = controller->colorEstrellaActiva;
    const engine::Color off = controller->colorEstrellaDesactiva;
    // A colour that differs from both star colours, so that a star left alone can be told from one
    // switched on or off.
    const engine::Color untouched{0, 0, 1, 1};
    struct Case {
        int stored;
        std::array<engine::Color, 3> shown;
    };
    const Case cases[] = {{0, {off, off, off}},
                          {1, {on, off, off}},
                          {2, {on, on, off}},
                          {3, {on, on, on}},
                          {4, {untouched, untouched, untouched}},
                          {-1, {untouched, untouched, untouched}}};
    auto& parts = partsOf(0);
    const std::array<engine::Ref<GameObject>*, 3> stars = {
        &parts.objetoEstrella1, &parts.objetoEstrella2, &parts.objetoEstrella3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Reset before each case; otherwise the cases that expect no change would see the colours
        // of the case before.
        for (auto* star : stars) {
            (*star)->getComponent<engine::ui::Image>()->color = untouched;
        }
        prefs().setInt(keyOf(0) + "_TOTAL_ESTRELLAS", c.stored);
        controller->ActualizandoEstrellasBoton();
        EXPECT_EQ(controller->categoriaDatos[0].valorEstrellasCategoriaActiva, c.stored);
        for (std::size_t s = 0; s < 3; ++s) {
            EXPECT_EQ(colourOf(*stars[s]), c.shown[s]) << "star " << s + 1;
        }
    }
}

// One grid to measure: how many categories, in how many columns, and the content height that must
// come out.
struct HeightCase {
    int categories;
    int columns;
    float height;
};

// Joins the catalog fixture with the table of grids, so every HeightCase runs as a test of its own
// on a freshly built catalog.
class CatalogHeightTest : public CatalogTest, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(CatalogHeightTest, ContainerHeightIsRowsOfCellAndSpacing) {
    const HeightCase c = GetParam();
    build(c.categories, [&](ControlaJuego& g) { g.numeroColumnasContent1 = c.columns; });
    // A width the layout would not arrive at by itself: finding 640 again afterwards shows that
    // only the height is written.
    content->rect().sizeDelta.x = 640;
    controller->ConfiguraPanelContentCat();
    EXPECT_NEAR(controller->valorContentPanel, c.height, 0.01f);
    EXPECT_NEAR(content->rect().sizeDelta.y, c.height, 0.01f);
    EXPECT_FLOAT_EQ(content->rect().sizeDelta.x, 640);
    // The position is the same for every grid, whatever its height, including the empty one.
    EXPECT_FLOAT_EQ(content->transform().localPosition.y, -25);
    EXPECT_FLOAT_EQ(content->transform().localPosition.x, 0);
}

// A row is 110 high and a part-filled row counts as a whole one: 8 in 3 columns make 3 rows, 330;
// 9 in 2 make 5 rows, 550. No categories give no rows and a height of 0.
INSTANTIATE_TEST_SUITE_P(Grids, CatalogHeightTest,
                         ::testing::Values(HeightCase{8, 1, 880}, HeightCase{8, 3, 330},
                                           HeightCase{9, 2, 550}, HeightCase{1, 1, 110},
                                           HeightCase{0, 1, 0}));

// Zero columns are laid out as one, so two categories take two rows: 2 * 110 = 220. The warning
// names the field to correct.
TEST_F(CatalogTest, ColumnCountBelowOneCountsAsOneWithAWarning) {
    build(2, [](ControlaJuego& c) { c.numeroColumnasContent1 = 0; });
    EXPECT_FLOAT_EQ(controller->valorContentPanel, 220);
    EXPECT_TRUE(t->logHas("numeroColumnasContent1"));
}

// Record i, child i of the button container and child i of the panel container belong together.
// Code that goes from one to the other by index relies on this order, so nothing else may be added
// to either container.
TEST_F(CatalogTest, EachRecordOwnsTheChildAtItsPositionInBothContainers) {
    build(5);
    ASSERT_EQ(content->childCount(), 5u);
    ASSERT_EQ(popups->childCount(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const ItemCategoria& r = controller->categoriaDatos[i];
        EXPECT_EQ(r.botonCategoria.get(), &button(i));
        EXPECT_EQ(r.popupJuegoCategoria.get(), &panel(i));
        EXPECT_EQ(button(i).name(), "BotonCategoria(Clone)");
        // Buttons are visible from the start, while panels stay inactive until they are opened.
        EXPECT_TRUE(button(i).activeSelf());
        EXPECT_FALSE(panel(i).activeSelf());
        EXPECT_EQ(r.objetoNumPregu, partsOf(i).objetoNumBoton);
        EXPECT_EQ(r.objetoTituloCategoria, partsOf(i).objetoTitBoton);
        EXPECT_EQ(r.objetoExplicaCat, partsOf(i).objetoExpliBoton);
        EXPECT_EQ(r.fillCategoria, partsOf(i).objetoFillCatBoton);
        // The reference must point into this button's own copy. One left pointing into the
        // template would make all categories write to the same text.
        EXPECT_TRUE(r.objetoNumPregu->isDescendantOf(button(i)));
        EXPECT_EQ(r.objetoTituloPanelJuego, roundOf(i).objetoPopTituloCat);
        EXPECT_EQ(r.fondoCategoriaJuego, roundOf(i).objetoPopFondoCat);
        EXPECT_EQ(r.categoriaPanelGanador, roundOf(i).objetoCatPanGan);
        EXPECT_EQ(r.coincidendiaPanelGanador, roundOf(i).objetoCoinPanGan);
        EXPECT_EQ(r.marcoCategoriaPanel, roundOf(i).objetoMarcoCat);
        // The panel's script and the record share one object for the winner's percentage, so
        // either may write it.
        EXPECT_EQ(roundOf(i).porcientoGanador, r.coincidendiaPanelGanador);
        EXPECT_TRUE(r.objetoTituloPanelJuego->isDescendantOf(panel(i)));

        auto& opener = *button(i).getComponent<shell::PopupOpener>();
        // The two popups differ in ownership: the win popup is the category's own panel, while the
        // other is the unlock template, the same for all buttons.
        EXPECT_EQ(opener.popupPrefabWin.get(), &panel(i));
        EXPECT_EQ(opener.popupPrefab.get(), unlockTemplate);
        EXPECT_EQ(stateOf(i).contJu.get(), controllerObject);
        EXPECT_EQ(stateOf(i).BotAt.get(), backInCategory);
        EXPECT_EQ(partsOf(i).objetoSonidosPadre.get(), sounds);
        EXPECT_EQ(button(i).getComponent<party::AccionBotonCat>()->objetoSonidosGenerales.get(),
                  sounds);
        EXPECT_EQ(roundOf(i).preguntas.size(), static_cast<std::size_t>(questionsOf(int(i))));
    }
    // Category 3, question 1: the panel got its own category's list, in order, and not just a list
    // of the right length.
    EXPECT_EQ(roundOf(3).preguntas[1].preguntaSpain, "es31");
}

// Record and round each keep their own copy of every key. The pairs must stay equal, since a
// differing suffix would have the panel store progress under a key the menu does not read. The
// base key stands alone for the lock value, and the others add a suffix to it, as in CAT1 +
// _PREG_ACTIVA.
TEST_F(CatalogTest, KeysAreDerivedFromTheBaseKey) {
    build(2);
    const ItemCategoria& r = controller->categoriaDatos[1];
    const party::ControladorJuegoVerdades& round = roundOf(1);
    EXPECT_EQ(stateOf(1).keyCategoriaBoton, "CAT1");
    EXPECT_EQ(round.KeyTituloCategoria, "CAT1");
    EXPECT_EQ(r.KeyCatePregActiva, "CAT1_PREG_ACTIVA");
    EXPECT_EQ(round.KeyNumeroPreguntaActiva, "CAT1_PREG_ACTIVA");
    EXPECT_EQ(r.keyValorCoinSi, "CAT1_VALOR_COINCIDE");
    EXPECT_EQ(round.keyValorCoincideSi, "CAT1_VALOR_COINCIDE");
    EXPECT_EQ(r.keyIndiceCat, "CAT1_IND_CAT");
    EXPECT_EQ(round.keyIndiceCategoria, "CAT1_IND_CAT");
    EXPECT_EQ(r.keyEstrellas, "CAT1_TOTAL_ESTRELLAS");
    EXPECT_EQ(round.keyEstrellasCat, "CAT1_TOTAL_ESTRELLAS");
    EXPECT_EQ(r.keyPresentaEstrellas, "CAT1_TOTAL_PRESENTA_ESTRELLAS");
    EXPECT_EQ(round.keyPresentaEstrellaCat, "CAT1_TOTAL_PRESENTA_ESTRELLAS");
    EXPECT_EQ(r.keyComplet, "CAT1_COMPLETADO");
    EXPECT_EQ(round.keyCompletado, "CAT1_COMPLETADO");
}

TEST_F(CatalogTest, ThePanelsGetTheControllersSettings) {
    engine::audio::ClipPtr appears = clip("aparece");
    engine::audio::ClipPtr finished = clip("termina");
    build(2, [&](ControlaJuego& c) {
        c.audioAparecePanel = appears;
        c.audioPanelTermina = finished;
        // Each bound gets its own number, 1 to 11, so two swapped fields would show. The list runs
        // in the order of the expected values below, each maximum before its minimum; change both
        // together.
        int v = 1;
        for (std::int32_t* bound :
             {&c.valorUnoMaxGen, &c.valorUnoMinGen, &c.valorDosMaxGen, &c.valorDosMinGen,
              &c.valorTresMaxGen, &c.valorTresMinGen, &c.valorCuatroMaxGen, &c.valorCuatroMinGen,
              &c.valorMinimoEstrella1, &c.valorMinimoEstrella2, &c.valorMinimoEstrella3}) {
            *bound = v++;
        }
    });
    const party::ControladorJuegoVerdades& round = roundOf(1);
    EXPECT_EQ(round.sonidoPanel, appears);
    EXPECT_EQ(round.sonidoGanador, finished);
    EXPECT_THAT(
        (std::vector<int>{round.valorUnoMax, round.valorUnoMin, round.valorDosMax,
                          round.valorDosMin, round.valorTresMax, round.valorTresMin,
                          round.valorCuatroMax, round.valorCuatroMin, round.valorMinEstrella1,
                          round.valorMinEstrella2, round.valorMinEstrella3}),
        ::testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
}

TEST_F(CatalogTest, ResponseTextsReachThePanelsByOutcomeAndLanguage) {
    // The controller's 28 texts in declaration order: Yes then No; per language, match first.
    build(1, [](ControlaJuego& c) {
        // The order fixes the numbers the checks use. A text's index is its outcome's first index
        // plus 2 * language, with languages in the order Espa, Ing, Fr, Al, Ch, It, Pr.
        std::string* texts[] = {
            &c.textoPulSiCoincideEspa,   &c.textoPulSiNoCoincideEspa, &c.textoPulSiCoincideIng,
            &c.textoPulSiNoCoincideIng,  &c.textoPulSiCoincideFr,     &c.textoPulSiNoCoincideFr,
            &c.textoPulSiCoincideAl,     &c.textoPulSiNoCoincideAl,   &c.textoPulSiCoincideCh,
            &c.textoPulSiNoCoincideCh,   &c.textoPulSiCoincideIt,     &c.textoPulSiNoCoincideIt,
            &c.textoPulSiCoincidePr,     &c.textoPulSiNoCoincidePr,   &c.textoPulNoCoincideEspa,
            &c.textoPulNoNoCoincideEspa, &c.textoPulNoCoincideIng,    &c.textoPulNoNoCoincideIng,
            &c.textoPulNoCoincideFr,     &c.textoPulNoNoCoincideFr,   &c.textoPulNoCoincideAl,
            &c.textoPulNoNoCoincideAl,   &c.textoPulNoCoincideCh,     &c.textoPulNoNoCoincideCh,
            &c.textoPulNoCoincideIt,     &c.textoPulNoNoCoincideIt,   &c.textoPulNoCoincidePr,
            &c.textoPulNoNoCoincidePr};
        for (int i = 0; i < 28; ++i) {
            *texts[i] = "t" + std::to_string(i);
        }
    });
    const party::ControladorJuegoVerdades& round = roundOf(0);
    // Samples around the borders: t13 is the last Yes text, t14 the first No text and t27 the last
    // of all.
    EXPECT_EQ(round.textoPulsaSiCoincideEspa, "t0");
    EXPECT_EQ(round.textoPulsaSiNoCoincideEspa, "t1");
    EXPECT_EQ(round.textoPulsaSiCoincideIng, "t2");
    EXPECT_EQ(round.textoPulsaSiNoCoincidePr, "t13");
    EXPECT_EQ(round.textoPulsaNoCoincideEspa, "t14");
    EXPECT_EQ(round.textoPulsaNoNoCoincideAl, "t21");
    EXPECT_EQ(round.textoPulsaNoCoincideCh, "t22");
    EXPECT_EQ(round.textoPulsaNoNoCoincidePr, "t27");
    // Each outcome's seven messages, language by language.
    using party::TIPO_COINCIDENCIA;
    // The number is the index of the outcome's first text. Match and no match alternate, hence 0
    // and 1, and the No texts begin after the 14 Yes texts, hence 14 and 15.
    const std::pair<TIPO_COINCIDENCIA, int> outcomes[] = {
        {TIPO_COINCIDENCIA::PULSADO_SI_COINCIDE, 0},
        {TIPO_COINCIDENCIA::PULSADO_SI_NO_COINCIDE, 1},
        {TIPO_COINCIDENCIA::PULSADO_NO_SI_COINCIDE, 14},
        {TIPO_COINCIDENCIA::PULSADO_NO_NO_COINCIDE, 15}};
    for (const auto& [outcome, first] : outcomes) {
        std::string texts[7];
        // Fills one entry per language, so the array passed in must have room for seven.
        round.responseTexts(outcome, texts);
        for (int language = 0; language < 7; ++language) {
            // Example: a No without a match in language 3 is 15 + 2 * 3 = 21, the text checked
            // above as textoPulsaNoNoCoincideAl.
            EXPECT_EQ(texts[language], "t" + std::to_string(first + 2 * language))
                << "outcome " << static_cast<int>(outcome) << " language " << language;
        }
    }
}

TEST_F(CatalogTest, ColoursAndIconComeFromTheRecord) {
    build(2, [](ControlaJuego& c) { c.categoriaDatos[1].cambiarColor = true; });
    const engine::Color white = engine::Color::white();
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const ItemCategoria& r = controller->categoriaDatos[i];
        // cambiarColor decides about the button alone: unset, the button stays white, while the
        // panel's background and frame take the record's colour in both cases.
        EXPECT_EQ(button(i).getComponent<engine::ui::Image>()->color,
                  r.cambiarColor ? r.colorBotonCat : white);
        EXPECT_EQ(colourOf(r.fondoCategoriaJuego), r.colorBotonCat);
        EXPECT_EQ(colourOf(r.marcoCategoriaPanel), r.colorBotonCat);
        EXPECT_EQ(partsOf(i).objetoIconoBoton->getComponent<engine::ui::Image>()->sprite,
                  r.iconoBotonCat);
    }
}

// The record's kind is translated into the button's own enum: JUEGO_INICIO becomes B_INICIO, and a
// record left as the fixture makes it becomes B_CATEGORIA. Category 0 starts unlocked, so its
// button is marked as needing no reward; category 1 is not.
TEST_F(CatalogTest, ButtonsKnowTheirKindAndWhetherTheyStartUnlocked) {
    build(3, [](ControlaJuego& c) { c.categoriaDatos[2].elBotonEs = BOTON_DE::JUEGO_INICIO; });
    EXPECT_EQ(stateOf(0).tipoBot, BOTON_ES::B_CATEGORIA);
    EXPECT_EQ(stateOf(2).tipoBot, BOTON_ES::B_INICIO);
    EXPECT_TRUE(stateOf(0).esteBotonNoRecompensa);
    EXPECT_FALSE(stateOf(1).esteBotonNoRecompensa);
}

TEST_F(CatalogTest, TitlesAndExplanationsAreLocalisedButAMenuEntryKeepsItsTitle) {
    // Language 1 picks the English variants. It is stored before the texts are first shown,
    // because that is when they choose.
    prefs().setInt("IDIOMA", 1);
    build(2, [](ControlaJuego& c) { c.categoriaDatos[1].elBotonEs = BOTON_DE::JUEGO_INICIO; });
    categories->setActive(true); // the texts take their variants when first shown
    t->step();
    EXPECT_EQ(textOf(*partsOf(0).objetoTitBoton), "Title 0");
    EXPECT_EQ(textOf(*partsOf(0).objetoExpliBoton), "Explains 0");
    // A menu entry's button keeps the text it came with, but its explanation is still localised.
    EXPECT_EQ(textOf(*partsOf(1).objetoTitBoton), "Plantilla");
    EXPECT_EQ(textOf(*partsOf(1).objetoExpliBoton), "Explains 1");
    for (std::size_t i = 0; i < 2; ++i) {
        const ItemCategoria& r = controller->categoriaDatos[i];
        // The exception covers the button only: the panel's two titles get both languages from the
        // record, for the menu entry as well.
        for (const auto* title : {&r.objetoTituloPanelJuego, &r.categoriaPanelGanador}) {
            auto& l = *(*title)->getComponent<party::cambioTexto>();
            EXPECT_EQ(l.TextoSpain, "Titulo " + std::to_string(i));
            EXPECT_EQ(l.TextoIngles, "Title " + std::to_string(i));
        }
    }
}

// One missing template stops the whole build: no buttons appear either, although only the panel's
// template is absent, so there is never a button without a panel.
TEST_F(CatalogTest, MissingTemplatesBuildNothingAndSayWhy) {
    build(2, [](ControlaJuego& c) { c.prefabJuegoPop = nullptr; });
    EXPECT_EQ(content->childCount(), 0u);
    EXPECT_TRUE(t->logHas("no categories built"));
    // The records have no objects to write to now, and both refreshes must still return normally.
    controller->ActualizaMarcadorBoton();
    controller->ActualizaNumeroTotalCategorias();
}

// Completed means every question passed: a flag stored without that (an empty list once set
// it) is taken back, and the completed count does not include it.
TEST_F(CatalogTest, ACategoryMarkedCompletedWithQuestionsLeftIsOpenAgain) {
    // Category 0 has the flag but no position, 0 of 2 passed; category 1 has the flag and all of
    // its questions passed.
    prefs().setInt(keyOf(0) + "_COMPLETADO", 1);
    prefs().setInt(keyOf(1) + "_COMPLETADO", 1);
    prefs().setInt(keyOf(1) + "_PREG_ACTIVA", questionsOf(1));
    build(2);
    // The flag is stored as 0, not removed: a missing key would give the default of -1.
    EXPECT_EQ(prefs().getInt(keyOf(0) + "_COMPLETADO", -1), 0);
    EXPECT_EQ(prefs().getInt(keyOf(1) + "_COMPLETADO", -1), 1);
    EXPECT_EQ(prefs().getInt("CATEGORIAS_COMPLETADAS"), 1);
    EXPECT_TRUE(t->logHas("was marked completed with 0 of 2 questions passed"));
}

// No questions means 0 divided by 0 for the bar; the fill must come out as 0 and not as a value
// that is no number.
TEST_F(CatalogTest, ACategoryWithoutQuestionsShowsAnEmptyBar) {
    build(1, [&](ControlaJuego& c) { c.categoriaDatos[0].listadoDePreguntasPrefab = nullptr; });
    EXPECT_EQ(textOf(*partsOf(0).objetoNumBoton), "0/0");
    EXPECT_FLOAT_EQ(fillOf(*partsOf(0).objetoFillCatBoton), 0);
}

TEST_F(CatalogTest, ALaterControllerGivesWayWhileTheFirstOnesSceneIsAlive) {
    build(2);
    // The second build() points the fixture's members at the new controller and content, so the
    // first ones have to be kept aside.
    ControlaJuego* first = controller;
    GameObject* firstContent = content;
    build(3);
    EXPECT_EQ(ControlaJuego::instance.get(), first);
    EXPECT_EQ(content->childCount(), 0u) << "the later copy builds nothing";
    EXPECT_EQ(firstContent->childCount(), 2u);
}

TEST_F(CatalogTest, AControllerWhoseSceneIsGoneHandsOverToTheNewScenes) {
    build(2);
    // A Ref turns null when its object is destroyed, which the last check relies on; a plain
    // pointer would dangle.
    engine::Ref<GameObject> firstObject = controllerObject;
    engine().destroy(*canvas);
    // The step lets the destruction take effect before the next controller looks for a living
    // scene. Without the canvas the first controller no longer has a claim, unlike in the case
    // above.
    t->step();
    build(3);
    EXPECT_EQ(ControlaJuego::instance.get(), controller);
    EXPECT_EQ(content->childCount(), 3u);
    // The old controller's object is checked one frame after the handover, when its destruction
    // has been carried out.
    t->step();
    EXPECT_EQ(firstObject, nullptr);
}

} // namespace
} // namespace catalogtest

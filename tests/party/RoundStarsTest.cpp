/*
 * Checks when a category earns stars and how a new one is presented. The tests set the match count
 * and the stored stars through prefs, open the panel and step the clock past the answer, the
 * star's delay and the end of its clip. Two stored values matter throughout: the stars earned and
 * the stars already presented. A difference of one brings the clip, the animation and a backdrop;
 * a larger one just colours the stars.
 */
#include "RoundScene.hpp"

namespace roundtest {
namespace {

class RoundStarsTest : public RoundTest {
protected:
    // 40 questions, 70/30 each, 10 of them passed with a match each.
    ControladorJuegoVerdades& tenMatchesOfForty() {
        // Each question is worth 2.5 %: the ten stored matches give 25 %, the eleventh 27.5 %, and
        // the twelfth reaches the first threshold of 30.
        build(40);
        for (int i = 0; i < 40; ++i) {
            storeShares(i, 70);
        }
        prefs().setInt("CAT_PREG_ACTIVA", 10);
        prefs().setInt("CAT_VALOR_COINCIDE", 10);
        return openAndShow();
    }
    std::vector<engine::Color> coloursOf(std::initializer_list<engine::Ref<GameObject>> stars) {
        std::vector<engine::Color> colours;
        for (const auto& s : stars) {
            colours.push_back(colourOf(s));
        }
        return colours;
    }
};

TEST_F(RoundStarsTest, TheTwelfthMatchOfFortyEarnsOneStarPresentedOnce) {
    ControladorJuegoVerdades& r = tenMatchesOfForty();
    EXPECT_EQ(textOf(r.porcientoGanador), "25,00%");
    EXPECT_EQ(stored("_TOTAL_ESTRELLAS"), 0);
    EXPECT_FLOAT_EQ(prefs().getFloat("CAT_IND_CAT", -1), 25.0f);

    answer(true);
    EXPECT_EQ(textOf(r.porcientoGanador), "27,50%");
    EXPECT_EQ(stored("_TOTAL_ESTRELLAS"), 0);
    next();
    // Pressed directly instead of through answer(), so the wait can stop at 0.4 s, when the star
    // is stored but not yet presented; 0.15 s more brings its clip.
    shown()->PulsaSi();
    t.advance(0.3 + 0.1);
    EXPECT_EQ(stored("_TOTAL_ESTRELLAS"), 1);
    EXPECT_EQ(textOf(r.porcientoGanador), "30,00%");
    EXPECT_EQ(played("estrella"), 0u) << "the star waits 0.2 s after the answer";
    t.advance(0.15);
    EXPECT_EQ(played("estrella"), 1u);
    EXPECT_EQ(stored("_TOTAL_PRESENTA_ESTRELLAS"), 1);
    EXPECT_TRUE(isShown(r.estrellaAnima1));
    EXPECT_FALSE(isShown(r.estrellaAnima2));
    ModificadorPregunta& m = *shown();
    EXPECT_FALSE(isShown(m.fondoPregResul));
    EXPECT_TRUE(isShown(m.fondoEstrellas1));
    EXPECT_FALSE(isShown(m.fondoEstrellas2));
    EXPECT_FALSE(isShown(m.fondoEstrellas3));
    EXPECT_EQ(coloursOf({r.estrellaPanel1, r.estrellaPanel2, r.estrellaPanel3}),
              (std::vector<engine::Color>{kEarned, kUnearned, kUnearned}));
    EXPECT_EQ(coloursOf({r.estrellaGan1, r.estrellaGan2, r.estrellaGan3}),
              (std::vector<engine::Color>{kEarned, kUnearned, kUnearned}));

    t.advance(kStarSound);
    EXPECT_FALSE(isShown(r.estrellaAnima1));

    next();
    // A thirteenth match makes 32.5 %, still one star, so nothing new is presented and the plain
    // backdrop is back.
    answer(true);
    t.advance(1);
    EXPECT_EQ(played("estrella"), 1u);
    EXPECT_FALSE(isShown(shown()->fondoEstrellas1));
    EXPECT_TRUE(isShown(shown()->fondoPregResul));
}

TEST_F(RoundStarsTest, AJumpOfMoreThanOneStarIsNotPresented) {
    build(2);
    prefs().setInt("CAT_TOTAL_ESTRELLAS", 0);
    storeShares(0, 70);
    storeShares(1, 70);
    ControladorJuegoVerdades& r = openAndShow();
    answer(true); // 50 %: one star
    t.advance(0.3);
    EXPECT_EQ(stored("_TOTAL_PRESENTA_ESTRELLAS"), 1);
    // With the presented count back at 0, the second match jumps from none to three stars.
    prefs().setInt("CAT_TOTAL_PRESENTA_ESTRELLAS", 0);
    next();
    answer(true); // 100 %: three stars, one presented before it was reset
    t.advance(0.3);
    EXPECT_EQ(stored("_TOTAL_ESTRELLAS"), 3);
    EXPECT_EQ(stored("_TOTAL_PRESENTA_ESTRELLAS"), 0);
    EXPECT_EQ(played("estrella"), 1u);
    EXPECT_EQ(coloursOf({r.estrellaGan1, r.estrellaGan2, r.estrellaGan3}),
              (std::vector<engine::Color>{kEarned, kEarned, kEarned}));
}

TEST_F(RoundStarsTest, AStarDueWithoutAQuestionOnScreenIsPresentedWithoutTheBackdrops) {
    build(2);
    // Set on the template before the copy is made; with 0 as the lowest threshold, a percentage of
    // 0 already earns a star.
    templateRound().valorMinEstrella1 = 0;
    prefs().setInt("CAT_COMPLETADO", 1);
    prefs().setInt("CAT_PREG_ACTIVA", 2);
    prefs().setInt("CAT_TOTAL_ESTRELLAS", 1);
    prefs().setInt("CAT_TOTAL_PRESENTA_ESTRELLAS", 1);
    ControladorJuegoVerdades& r = openPanel();
    t.advance(0.5);
    ASSERT_TRUE(isShown(r.objetoGanador));
    r.ReseteaCategoriaActiva();
    t.advance(kLoad + 0.05);
    // Play again with a lowest threshold of 0 earns the first star again during the loading.
    EXPECT_EQ(stored("_TOTAL_ESTRELLAS"), 1);
    EXPECT_EQ(stored("_TOTAL_PRESENTA_ESTRELLAS"), 1);
    EXPECT_EQ(played("estrella"), 1u);
    EXPECT_TRUE(isShown(r.estrellaAnima1));
    // The star falls into the loading time after the reset, when there is no card to show a
    // backdrop on; the question arrives after a further loading time.
    EXPECT_EQ(shown(), nullptr);
    t.advance(kLoad);
    ASSERT_NE(shown(), nullptr);
    EXPECT_TRUE(isShown(shown()->fondoPregResul));
}

TEST_F(RoundStarsTest, StarsAreColouredFromTheStoredValueWhenThePanelOpens) {
    build(3);
    // Two of three is 66.67 %, which fits two stars; as two are also marked as presented, opening
    // colours them without a sound.
    prefs().setInt("CAT_VALOR_COINCIDE", 2);
    prefs().setInt("CAT_PREG_ACTIVA", 2);
    prefs().setInt("CAT_TOTAL_ESTRELLAS", 2);
    prefs().setInt("CAT_TOTAL_PRESENTA_ESTRELLAS", 2);
    ControladorJuegoVerdades& r = openPanel();
    t.step();
    EXPECT_EQ(r.valorEstrellas, 2);
    EXPECT_EQ(coloursOf({r.estrellaPanel1, r.estrellaPanel2, r.estrellaPanel3}),
              (std::vector<engine::Color>{kEarned, kEarned, kUnearned}));
    EXPECT_EQ(played("estrella"), 0u);
}

} // namespace
} // namespace roundtest

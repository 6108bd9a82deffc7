/*
 * Checks what winning a ball level pays in points, stars and coins, and which stored keys it
 * changes. A typical test seeds the prefs, builds a started level, then lets play() set the errors
 * and the time and count the balls down to zero, when the win is settled. The multiplier, star and
 * clock text rules are also checked alone, without an engine.
 */
#include "BallFixture.hpp"
#include "ballgame/ConfiEscena.hpp"
#include "ballgame/Names.hpp"
#include "ballgame/controladorResplandorInicial.hpp"
#include "ballgame/scoreControll.hpp"
#include "engine/Prefs.hpp"
#include "engine/ui/CanvasGroup.hpp"

#include <optional>

namespace balltest {
namespace {

using ballgame::scoreControll;

class ScoreTest : public BallTest {
protected:
    // A level of `balls` with the first Iconos keys, started.
    scoreControll& level(int balls, int number = 1) {
        // Stays open while the objects are created and their fields filled, and is closed before
        // the first step, so no frame runs on a half-wired level.
        std::optional<engine::Engine::BuildScope> build(engine());
        auto& config = add<ballgame::ConfiEscena>(ballgame::names::kConfigurador);
        config.numeroNivel = number;
        config.numeroBubbles = balls;
        engine::GameObject& holder = object(ballgame::names::kControlScore);
        config.objetoControlScrore = holder;
        auto& score = holder.addComponent<scoreControll>();
        score.tiempoEnJuego = label("clock");
        score.contenedorPuntosScore = label("points");
        score.contenedorPuntosHighScore = label("best");
        score.textoMonedas = label("coins");
        config.keyHighScore = "H_ScoreIcon" + std::to_string(number);
        config.KeyEstrellasNivel = "Scene_Iconos_Estrellas_N" + std::to_string(number);
        config.KeyCompletadoNiveles = "Iconos_Completado_Niveles";
        config.KeyNivelSiguienteDesbloquea = "Scene_Iconos_N" + std::to_string(number + 1);
        build.reset();
        t.step();
        score.EmpiezaDeVerdad();
        return score;
    }
    void play(scoreControll& score, double seconds, int errors) {
        for (int e = 0; e < errors; ++e) {
            score.restarPuntuacionPorFallo();
        }
        // Errors and time go in before the balls because the win is worked out inside
        // subtractCountDown() when the count reaches zero. No frame runs in this helper, so the
        // time stays as given.
        score.tiempoEnCompletarFase = static_cast<float>(seconds);
        score.comenzarAContarTiempo = false;
        while (score.ballCountDown > 0) {
            score.subtractCountDown();
        }
    }
    engine::Prefs& prefs() { return engine().prefs(); }
};

TEST_F(ScoreTest, AQuickWinWithOneErrorScoresFullMarks) {
    prefs().setInt("Monedas", 50);
    auto& score = level(20);
    play(score, 30, 1);
    // 20 balls * 10 points * 10 for a time under 35 s makes 2000, less 10 for the error. Coins are
    // 10 a ball, so 200 join the 50 already held.
    EXPECT_EQ(score.valorPuntos, 1990);
    EXPECT_EQ(score.numeroDeEstrellas, 3);
    EXPECT_EQ(score.monedasPartida, 200);
    EXPECT_EQ(prefs().getInt("Monedas"), 250);
    EXPECT_EQ(prefs().getInt("H_ScoreIcon1"), 1990);
    EXPECT_EQ(prefs().getInt("Scene_Iconos_Estrellas_N1"), 3);
    EXPECT_EQ(prefs().getInt("Scene_Iconos_N2"), 1);
    EXPECT_EQ(prefs().getInt("Iconos_Completado_Niveles"), 1);
    EXPECT_EQ(text(score.contenedorPuntosScore), "1990");
    EXPECT_EQ(text(score.textoMonedas), "200");
}

TEST_F(ScoreTest, ASlowWinWithManyErrorsLowersTheStoredStars) {
    prefs().setInt("Scene_Iconos_Estrellas_N1", 3);
    prefs().setInt("H_ScoreIcon1", 1990);
    auto& score = level(20);
    play(score, 52, 7);
    // At 52 s the multiplier is 5, so 20 * 10 * 5 = 1000, less 7 * 10 for the errors.
    EXPECT_EQ(score.valorPuntos, 930);
    // Stars follow the latest win even when it is worse, unlike the high score, which keeps its
    // best value.
    EXPECT_EQ(prefs().getInt("Scene_Iconos_Estrellas_N1"), 0);
    // The high score is kept and shown when not beaten.
    EXPECT_EQ(prefs().getInt("H_ScoreIcon1"), 1990);
    EXPECT_EQ(text(score.contenedorPuntosHighScore), "1990");
}

TEST(ScoreRulesTest, MultipliersStarsAndClock) {
    EXPECT_EQ(scoreControll::multiplierFor(34.99f), 10);
    // A limit belongs to the slower side: exactly 35 s already gives 9, and exactly 50 s gives 5.
    EXPECT_EQ(scoreControll::multiplierFor(35), 9);
    EXPECT_EQ(scoreControll::multiplierFor(44.9f), 8);
    EXPECT_EQ(scoreControll::multiplierFor(49.99f), 7);
    EXPECT_EQ(scoreControll::multiplierFor(50), 5);
    const std::pair<int, int> stars[] = {{0, 3}, {1, 3}, {2, 2}, {4, 2},
                                         {5, 1}, {6, 1}, {7, 0}, {40, 0}};
    for (auto [errors, expected] : stars) {
        EXPECT_EQ(scoreControll::starsFor(errors), expected) << errors << " errors";
    }
    EXPECT_EQ(scoreControll::clockText(59.9f), "00 : 59");
    EXPECT_EQ(scoreControll::clockText(60), "01 : 00");
    EXPECT_EQ(scoreControll::clockText(67), "01 : 07");
}

TEST_F(ScoreTest, TheClockAsTheFramesAddItUp) {
    auto& score = level(20);
    t.advance(59.9);
    EXPECT_EQ(text(score.tiempoEnJuego), "00 : 59");
    t.advance(0.2);
    EXPECT_EQ(text(score.tiempoEnJuego), "01 : 00");
}

TEST_F(ScoreTest, IconosTotalsCountOnlyTheLevelsWon) {
    auto& first = level(10, 1);
    play(first, 20, 0); // 10 * 10 * 10 = 1000 points, 3 stars
    // Level 2 has no stored score, so the sum has to pass over a gap: 1000 + 700 = 1700 points and
    // 3 + 2 = 5 stars.
    prefs().setInt("H_ScoreIcon3", 700);
    prefs().setInt("Scene_Iconos_Estrellas_N3", 2);
    first.ActualizaHighScoreTotal();
    first.ActualizaEstrellasTotales();
    EXPECT_EQ(prefs().getInt("HighScore_Iconos_Total"), 1700);
    EXPECT_EQ(prefs().getInt("Iconos_Completado_Estrellas"), 5);
    EXPECT_EQ(prefs().getInt("HighScore_Banderas_Total"), 0);
}

TEST_F(ScoreTest, TheHighestLevelWonOnlyRises) {
    prefs().setInt("Iconos_Completado_Niveles", 5);
    auto& score = level(5, 3);
    play(score, 10, 0);
    EXPECT_EQ(prefs().getInt("Iconos_Completado_Niveles"), 5);
}

TEST_F(ScoreTest, CoinsBoughtDuringTheLevelAreKeptAtTheWin) {
    prefs().setInt("Monedas", 100);
    auto& score = level(3);
    // Three balls earn 30. Ending at 70 shows that the win adds to the balance stored at that
    // moment; a balance remembered from the start would give 130.
    prefs().setInt("Monedas", 40); // a pack bought during the level
    play(score, 10, 0);
    EXPECT_EQ(prefs().getInt("Monedas"), 70);
}

TEST_F(ScoreTest, AWinPaysOnceEvenWhenMoreBallsCountAfterIt) {
    prefs().setInt("Monedas", 0);
    auto& score = level(2);
    play(score, 10, 0);
    // The countdown is already at zero here. Two balls pay 20, so a second payment would show as
    // 40.
    score.subtractCountDown();
    EXPECT_EQ(prefs().getInt("Monedas"), 20);
}

TEST_F(ScoreTest, FifteenIdleSecondsStartAGlowAndACorrectBallPutsItOff) {
    engine::GameObject& holder = object(ballgame::names::kControladorResplandores);
    auto& glow = holder.addComponent<ballgame::controladorResplandorInicial>();
    engine::GameObject& light = object("glow");
    light.addComponent<engine::ui::CanvasGroup>().alpha = 0;
    glow.resplandores = {light};
    auto& score = level(20);
    t.advance(14);
    // Restarts the idle count. Without it the next 14 s would make 28 and the glow would be
    // running; with it the limit is passed only at 14 + 1.2 = 15.2 s.
    score.subtractCountDown();
    t.advance(14);
    EXPECT_FALSE(glow.comenzarS1);
    t.advance(1.2);
    t.step(2);
    EXPECT_TRUE(glow.comenzarS1);
    EXPECT_GT(light.getComponent<engine::ui::CanvasGroup>()->alpha, 0.05f);
}

} // namespace
} // namespace balltest

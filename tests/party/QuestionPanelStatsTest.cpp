#include "RoundScene.hpp"

namespace roundtest {
namespace {

class QuestionPanelStatsTest : public RoundTest {
protected:
    ModificadorPregunta& answered(int yesShare, bool pressYes) {
        build(2);
        storeShares(0, yesShare);
        openAndShow();
        ModificadorPregunta& m = *shown();
        pressYes ? m.PulsaSi() : m.PulsaNo();
        for (int frame = 0; frame < 60 && !isShown(m.panelMarcoRespuestas); ++frame) {
            t.step();
        }
        EXPECT_TRUE(isShown(m.panelMarcoRespuestas));
        return m;
    }
};

TEST_F(QuestionPanelStatsTest, TheChosenBarFiguresAndColoursFollowTheAnswer) {
    struct Case {
        int yes;
        bool pressYes;
        float fill;
        engine::Color colour;
        const char *big, *small;
    };
    const Case cases[] = {
        {70, true, 0.7f, kMajority, "70%", "30%"},  {70, false, 0.3f, kMinority, "30%", "70%"},
        {50, false, 0.5f, kMajority, "50%", "50%"}, {50, true, 0.5f, kMajority, "50%", "50%"},
        {20, true, 0.2f, kMinority, "20%", "80%"},
    };
    build(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.yes) + (c.pressYes ? " yes" : " no"));
        prefs().removeAll();
        storeShares(0, c.yes);
        openAndShow();
        ModificadorPregunta& m = *shown();
        c.pressYes ? m.PulsaSi() : m.PulsaNo();
        t.advance(0.35);
        auto& bars = barsOf(m);
        EXPECT_EQ(isShown(bars.fillSi), c.pressYes);
        EXPECT_EQ(isShown(bars.fillNo), !c.pressYes);
        EXPECT_EQ(textOf(m.objResGr), c.big);
        EXPECT_EQ(textOf(m.objResPeq), c.small);
        t.advance(0.35);
        const auto& chosen = c.pressYes ? bars.fillSi : bars.fillNo;
        EXPECT_NEAR(fillOf(chosen), c.fill, 1e-6);
        EXPECT_EQ(colourOf(chosen), c.colour);
        EXPECT_NEAR(fillOf(c.pressYes ? bars.fillNo : bars.fillSi), 1 - c.fill, 1e-6);
        engine().destroy(*open);
        t.step();
    }
}

TEST_F(QuestionPanelStatsTest, TheCoverIsWipedAwayOverTheEffectTimeStartingAfterTheShares) {
    ModificadorPregunta& m = answered(70, true);
    auto& bars = barsOf(m);
    t.step();
    EXPECT_FLOAT_EQ(fillOf(bars.fillDescubre), 1);
    EXPECT_FLOAT_EQ(fillOf(bars.fillSi), 0);
    EXPECT_FALSE(bars.activandoFill);
    std::size_t before = t.logCount("filllllll");
    t.advance(0.25);
    EXPECT_FLOAT_EQ(fillOf(bars.fillDescubre), 1) << "the wipe waits for the shares";
    EXPECT_EQ(t.logCount("filllllll"), before);

    t.advance(0.1);
    EXPECT_TRUE(bars.activandoFill);
    EXPECT_FLOAT_EQ(fillOf(bars.fillSi), 0.7f);
    t.advance(kWipe / 2);
    float halfway = fillOf(bars.fillDescubre);
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 0.7f);
    t.advance(kWipe / 2 + 0.05);
    EXPECT_NEAR(fillOf(bars.fillDescubre), 0, 1e-4);
    EXPECT_FALSE(bars.activandoFill);
    std::size_t wiped = t.logCount("filllllll") - before;
    EXPECT_GE(wiped, 29u);
    EXPECT_LE(wiped, 31u);
    t.advance(0.5);
    EXPECT_EQ(t.logCount("filllllll") - before, wiped);
}

TEST_F(QuestionPanelStatsTest, AFrameWithoutItsPanelReferenceReadsThePanelAroundIt) {
    build(2);
    storeShares(0, 70);
    auto* card = templateRound().prefabPanelPregunta->getComponent<ModificadorPregunta>();
    card->panelMarcoRespuestas->getComponent<party::ActualizaEstadisticas>()->panelActivo = nullptr;
    openAndShow();
    answer(true);
    t.advance(0.35);
    EXPECT_EQ(barsOf(*shown()).valorSiNuevo, 70);
    EXPECT_EQ(barsOf(*shown()).valorNoNuevo, 30);
}

} // namespace
} // namespace roundtest

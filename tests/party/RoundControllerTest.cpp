#include "RoundScene.hpp"

namespace roundtest {
namespace {

using party::VALOR_COINCIDENCIA;

TEST_F(RoundTest, TheFirstBuildDrawsEveryShareFromItsClassAndReopeningKeepsThem) {
    build(40);
    openAndShow();
    std::vector<int> first;
    for (int i = 0; i < 40; ++i) {
        std::string key = "CAT_PREGUNTA:" + std::to_string(i) + "_VALOR ";
        int yes = prefs().getInt(key + "SI", -1);
        EXPECT_GE(yes, 40) << i;
        EXPECT_LE(yes, 59) << i;
        EXPECT_EQ(prefs().getInt(key + "NO", -1), 100 - yes) << i;
        first.push_back(yes);
    }
    EXPECT_EQ(shown()->valorSi, first[0]);
    EXPECT_EQ(shown()->ValorNo, 100 - first[0]);

    engine().destroy(*open);
    t.step();
    openAndShow();
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(prefs().getInt("CAT_PREGUNTA:" + std::to_string(i) + "_VALOR SI", -1),
                  first[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(shown()->valorSi, first[0]);
}

TEST_F(RoundTest, EachRatingClassDrawsFromItsOwnRange) {
    struct Case {
        VALOR_COINCIDENCIA rating;
        int min, max;
    };
    const Case cases[] = {{VALOR_COINCIDENCIA::UNO, 10, 29},
                          {VALOR_COINCIDENCIA::TRES, 60, 79},
                          {VALOR_COINCIDENCIA::CUATRO, 80, 94},
                          {VALOR_COINCIDENCIA::UNO, 25, 25}}; // equal bounds give the bound
    build(0);
    for (const Case& c : cases) {
        prefs().removeAll();
        auto& r = templateRound();
        r.preguntas.clear();
        for (int i = 0; i < 20; ++i) {
            r.preguntas.push_back(question(i, c.rating));
        }
        if (c.min == c.max) {
            r.valorUnoMin = r.valorUnoMax = c.min;
        }
        openAndShow();
        for (int i = 0; i < 20; ++i) {
            int yes = prefs().getInt("CAT_PREGUNTA:" + std::to_string(i) + "_VALOR SI", -1);
            EXPECT_GE(yes, c.min);
            EXPECT_LE(yes, c.max);
        }
        engine().destroy(*open);
        t.step();
    }
}

TEST_F(RoundTest, AnAnswerMatchesWhenItIsTheLargerShareAndATieMatchesEither) {
    struct Case {
        int yes;
        bool pressYes;
        bool matches;
    };
    const Case cases[] = {{70, true, true},  {70, false, false}, {50, true, true},
                          {50, false, true}, {30, true, false},  {30, false, true}};
    build(1);
    for (const Case& c : cases) {
        prefs().removeAll();
        storeShares(0, c.yes);
        openAndShow();
        answer(c.pressYes);
        ModificadorPregunta& m = *shown();
        EXPECT_EQ(stored("_VALOR_COINCIDE"), c.matches ? 1 : 0) << c.yes << " " << c.pressYes;
        EXPECT_EQ(isShown(m.padreMensajeSiCoincide), c.matches);
        EXPECT_EQ(isShown(m.padreMensajeNoCoincide), !c.matches);
        EXPECT_FALSE(isShown(m.panelBotonesSiNo));
        EXPECT_TRUE(isShown(m.panelMarcoRespuestas));
        EXPECT_EQ(stored("_PREG_ACTIVA"), 1);
        engine().destroy(*open);
        t.step();
    }
}

TEST_F(RoundTest, TheAnswerMessageComesInEveryLanguageOfItsOutcome) {
    build(2);
    storeShares(0, 70);
    storeShares(1, 70);
    prefs().setInt("IDIOMA", 1);
    openAndShow();
    answer(true);
    EXPECT_EQ(textOf(shown()->objetoTextoRespuesta), "yes matches");
    next();
    prefs().setInt("IDIOMA", 2);
    answer(false);
    auto* message = shown()->objetoTextoRespuesta->getComponent<party::cambioTexto>();
    EXPECT_EQ(message->TextoSpain, "no no coincide");
    EXPECT_EQ(message->TextoIngles, "no differs");
    EXPECT_EQ(textOf(shown()->objetoTextoRespuesta), "non");
}

TEST_F(RoundTest, TheQuestionShowsItsOpeningWordsCounterAndSharesInTheStoredLanguage) {
    build(3);
    prefs().setInt("IDIOMA", 1);
    openAndShow();
    ModificadorPregunta& m = *shown();
    EXPECT_EQ(textOf(m.objetoTextoPregunta), "Have you ever en0?");
    EXPECT_EQ(textOf(m.objTextResul), "Have you ever en0?");
    EXPECT_EQ(textOf(m.objetoNumeroDePreguntaActiva), "1/3");
    EXPECT_EQ(m.numeroPregunta, 1);
    EXPECT_EQ(m.keyValorSi, "CAT_PREGUNTA:0_VALOR SI");
    EXPECT_EQ(m.KeyValorNo, "CAT_PREGUNTA:0_VALOR NO");
    EXPECT_EQ(m.padreCategoriaJuego.get(), open);
    EXPECT_EQ(textOf(engine::Ref<GameObject>(shareText)), "Have you ever en0?");
    EXPECT_EQ(shownCount(), 1u);
    EXPECT_EQ(played("panel"), 1u);

    prefs().setInt("IDIOMA", 0);
    shown()->PasandoDeResponder();
    t.advance(kLoad + 0.05);
    EXPECT_EQ(textOf(shown()->objetoTextoPregunta), "¿Alguna vez es1?");
    EXPECT_EQ(textOf(shown()->objetoNumeroDePreguntaActiva), "2/3");
}

TEST_F(RoundTest, ThePanelShowsItsLoadingIndicatorForTheLoadingTime) {
    build(2);
    ControladorJuegoVerdades& r = openPanel();
    t.step();
    EXPECT_TRUE(isShown(r.objetoLoadingGame));
    EXPECT_FALSE(isShown(r.objetoGanador));
    EXPECT_EQ(shown(), nullptr);
    t.advance(kLoad - 0.1);
    EXPECT_EQ(shown(), nullptr);
    t.advance(0.15);
    EXPECT_FALSE(isShown(r.objetoLoadingGame));
    EXPECT_TRUE(isShown(r.panelContenedor));
    EXPECT_NE(shown(), nullptr);
}

TEST_F(RoundTest, ASecondPressBeforeTheEvaluationCountsOnce) {
    struct Case {
        bool first, second;
    };
    const Case cases[] = {{true, true}, {true, false}, {false, true}};
    build(3);
    for (const Case& c : cases) {
        prefs().removeAll();
        storeShares(0, 70);
        storeShares(1, 70);
        openAndShow();
        ModificadorPregunta& m = *shown();
        c.first ? m.PulsaSi() : m.PulsaNo();
        t.advance(0.1);
        c.second ? m.PulsaSi() : m.PulsaNo();
        t.advance(1.0);
        EXPECT_EQ(stored("_PREG_ACTIVA"), 1);
        EXPECT_EQ(stored("_VALOR_COINCIDE"), c.first ? 1 : 0);
        EXPECT_EQ(textOf(m.objResGr), c.first ? "70%" : "30%");
        engine().destroy(*open);
        t.step();
    }
}

TEST_F(RoundTest, SkipMovesOnWithoutCountingAndPreviousStopsAtTheFirstQuestion) {
    build(3);
    for (int i = 0; i < 3; ++i) {
        storeShares(i, 70);
    }
    ControladorJuegoVerdades& r = openAndShow();
    EXPECT_FALSE(isShown(shown()->botonPreguntaAnterior));

    shown()->PreguntaAnterior();
    EXPECT_EQ(r.numeroDePreguntaActiva, 0);
    t.advance(kLoad + 0.05);
    EXPECT_EQ(shown()->numeroPregunta, 1);
    EXPECT_EQ(shownCount(), 1u);

    shown()->PasandoDeResponder();
    EXPECT_EQ(stored("_PREG_ACTIVA"), 1);
    EXPECT_FLOAT_EQ(fillOf(r.fillCategoria), 1.0f / 3);
    t.advance(kLoad + 0.05);
    EXPECT_EQ(shown()->numeroPregunta, 2);
    EXPECT_TRUE(isShown(shown()->botonPreguntaAnterior));
    EXPECT_EQ(stored("_VALOR_COINCIDE"), 0);

    answer(true);
    EXPECT_EQ(stored("_VALOR_COINCIDE"), 1);
    EXPECT_EQ(stored("_PREG_ACTIVA"), 2);
}

// Back to a question and answer it again, many times over: it counts once, with its latest
// answer, the matches never pass the questions passed and the percentage never passes 100 %.
TEST_F(RoundTest, ARepeatedlyReansweredQuestionCountsOnceWithItsLatestAnswer) {
    build(3);
    for (int i = 0; i < 3; ++i) {
        storeShares(i, 70);
    }
    ControladorJuegoVerdades& r = openAndShow();
    answer(true);
    next();
    for (int round = 0; round < 5; ++round) {
        shown()->PreguntaAnterior();
        t.advance(kLoad + 0.05);
        ASSERT_EQ(shown()->numeroPregunta, 1);
        EXPECT_EQ(stored("_VALOR_COINCIDE"), 0) << "the question is open again";
        answer(true);
        EXPECT_EQ(stored("_VALOR_COINCIDE"), 1);
        EXPECT_LE(stored("_VALOR_COINCIDE"), stored("_PREG_ACTIVA"));
        next();
    }
    EXPECT_EQ(textOf(r.porcientoGanador), "33,33%");
    // The latest answer is the one that counts: No on a 70/30 question takes the match away.
    shown()->PreguntaAnterior();
    t.advance(kLoad + 0.05);
    answer(false);
    EXPECT_EQ(stored("_VALOR_COINCIDE"), 0);
    EXPECT_EQ(textOf(r.porcientoGanador), "0,00%");
    next();
    answer(true);
    next();
    answer(true);
    next();
    t.advance(0.2);
    EXPECT_EQ(stored("_COMPLETADO"), 1);
    EXPECT_EQ(stored("_VALOR_COINCIDE"), 2);
    EXPECT_EQ(textOf(r.porcientoGanador), "66,67%");
}

// A question skipped after it was answered keeps its answer.
TEST_F(RoundTest, SkippingAnAnsweredQuestionKeepsItsAnswer) {
    build(3);
    for (int i = 0; i < 3; ++i) {
        storeShares(i, 70);
    }
    openAndShow();
    answer(true);
    next();
    shown()->PreguntaAnterior();
    t.advance(kLoad + 0.05);
    shown()->PasandoDeResponder();
    t.advance(kLoad + 0.05);
    EXPECT_EQ(stored("_PREG_ACTIVA"), 1);
    EXPECT_EQ(stored("_VALOR_COINCIDE"), 1);
}

// Progress stored uncapped by an earlier version (61 matches for 60 questions) reads as at most
// every question matched, never more than 100 % or three stars beyond the count.
TEST_F(RoundTest, AStoredMatchCountPastTheQuestionsPassedIsCapped) {
    build(3);
    prefs().setInt("CAT_PREG_ACTIVA", 2);
    prefs().setInt("CAT_VALOR_COINCIDE", 61);
    ControladorJuegoVerdades& r = openPanel();
    t.step();
    EXPECT_EQ(stored("_VALOR_COINCIDE"), 2);
    EXPECT_EQ(textOf(r.porcientoGanador), "66,67%");
    EXPECT_LE(prefs().getFloat("CAT_IND_CAT", -1), 100.0f);
}

TEST_F(RoundTest, TheLastAnswerCompletesTheCategoryAndTheFinishScreenFollows) {
    build(2);
    storeShares(0, 70);
    storeShares(1, 30);
    ControladorJuegoVerdades& r = openAndShow();
    answer(true);
    next();
    answer(true);
    EXPECT_EQ(r.numeroDePreguntaActiva, 2);
    EXPECT_FLOAT_EQ(fillOf(r.fillCategoria), 1.0f);
    EXPECT_EQ(stored("_COMPLETADO"), 0);

    shown()->OtraPregunta();
    t.step(2);
    EXPECT_TRUE(isShown(r.objetoLoadingGame));
    t.advance(kLoad);
    EXPECT_EQ(stored("_COMPLETADO"), 1);
    EXPECT_EQ(prefs().getInt("COMPLETADAS", -1), 1);
    EXPECT_FALSE(isShown(r.objetoGanador));
    t.advance(0.12);
    EXPECT_TRUE(isShown(r.objetoGanador));
    EXPECT_FALSE(isShown(r.objetoLoadingGame));
    EXPECT_FALSE(isShown(r.panelContenedor));
    EXPECT_EQ(textOf(r.porcientoGanador), "50,00%");
    EXPECT_EQ(played("ganador"), 1u);
}

TEST_F(RoundTest, AReopenedCompletedCategoryShowsTheFinishScreenAfterATenthOfASecond) {
    build(3);
    prefs().setInt("CAT_COMPLETADO", 1);
    prefs().setInt("CAT_PREG_ACTIVA", 3);
    prefs().setInt("CAT_VALOR_COINCIDE", 2);
    ControladorJuegoVerdades& r = openPanel();
    t.step();
    EXPECT_FALSE(isShown(r.objetoGanador));
    t.advance(0.1);
    EXPECT_TRUE(isShown(r.objetoGanador));
    EXPECT_EQ(textOf(r.porcientoGanador), "66,67%");
    EXPECT_FALSE(isShown(r.objetoLoadingGame));
    t.advance(kLoad);
    EXPECT_EQ(shownCount(), 0u);
}

TEST_F(RoundTest, ACategoryWithoutQuestionsIsNeverCompleted) {
    expectOwnWarnings = true;
    build(0);
    ControladorJuegoVerdades& r = openPanel();
    t.advance(kLoad + 0.5);
    EXPECT_EQ(stored("_COMPLETADO"), 0);
    EXPECT_NE(prefs().getInt("COMPLETADAS", -1), 1);
    EXPECT_FALSE(isShown(r.objetoGanador));
    EXPECT_EQ(shownCount(), 0u);
}

TEST_F(RoundTest, SkippingEveryQuestionCompletesWithNoMatches) {
    build(3);
    ControladorJuegoVerdades& r = openAndShow();
    for (int i = 0; i < 3; ++i) {
        shown()->PasandoDeResponder();
        t.advance(kLoad + 0.05);
    }
    t.advance(0.15);
    EXPECT_EQ(stored("_COMPLETADO"), 1);
    EXPECT_EQ(stored("_VALOR_COINCIDE"), 0);
    EXPECT_TRUE(isShown(r.objetoGanador));
    EXPECT_EQ(textOf(r.porcientoGanador), "0,00%");
}

TEST_F(RoundTest, PlayingAgainStartsAtTheFirstQuestionAndKeepsTheShares) {
    build(2);
    storeShares(0, 70);
    storeShares(1, 45);
    prefs().setInt("CAT_COMPLETADO", 1);
    prefs().setInt("CAT_PREG_ACTIVA", 2);
    prefs().setInt("CAT_VALOR_COINCIDE", 2);
    prefs().setInt("CAT_TOTAL_ESTRELLAS", 3);
    prefs().setInt("CAT_TOTAL_PRESENTA_ESTRELLAS", 3);
    ControladorJuegoVerdades& r = openPanel();
    t.advance(0.2);
    r.ReseteaCategoriaActiva();
    EXPECT_TRUE(isShown(r.objetoLoadingGame));
    EXPECT_FALSE(isShown(r.objetoGanador));
    t.advance(kLoad + 0.05);
    EXPECT_EQ(stored("_COMPLETADO"), 0);
    EXPECT_EQ(stored("_PREG_ACTIVA"), 0);
    EXPECT_EQ(stored("_VALOR_COINCIDE"), 0);
    EXPECT_EQ(stored("_TOTAL_ESTRELLAS"), 0);
    EXPECT_EQ(stored("_TOTAL_PRESENTA_ESTRELLAS"), 0);
    EXPECT_EQ(prefs().getFloat("CAT_IND_CAT", -1), 0.0f);
    EXPECT_FLOAT_EQ(fillOf(r.fillCategoria), 0.0f);
    t.advance(kLoad + 0.05);
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->numeroPregunta, 1);
    EXPECT_EQ(shown()->valorSi, 70);
    EXPECT_EQ(prefs().getInt("CAT_PREGUNTA:1_VALOR SI", -1), 45);
}

TEST_F(RoundTest, PendingCallsOfAClosedPanelDoNotRun) {
    build(2);
    storeShares(0, 70);
    openPanel();
    t.step();
    engine().destroy(*open);
    t.advance(kLoad + 0.5);
    EXPECT_EQ(engine().findWithTag("PANEL_PREGUNTA"), nullptr);
    EXPECT_EQ(played("panel"), 0u);

    openAndShow();
    shown()->PulsaSi();
    engine().destroy(*open);
    t.advance(1);
    EXPECT_EQ(stored("_PREG_ACTIVA"), 0);
    EXPECT_EQ(stored("_VALOR_COINCIDE"), 0);
}

TEST_F(RoundTest, AnAnswerTakenAwayBySkipBeforeItsEvaluationIsDropped) {
    build(3);
    for (int i = 0; i < 3; ++i) {
        storeShares(i, 70);
    }
    openAndShow();
    shown()->PulsaSi();
    t.advance(0.1);
    shown()->PasandoDeResponder();
    t.advance(1);
    EXPECT_EQ(stored("_PREG_ACTIVA"), 1);
    EXPECT_EQ(stored("_VALOR_COINCIDE"), 0);
    t.advance(kLoad);
    EXPECT_EQ(shown()->numeroPregunta, 2);
}

TEST_F(RoundTest, WithoutTheGameControllerTheRoundStillPlaysSilently) {
    build(2, false);
    storeShares(0, 70);
    storeShares(1, 70);
    ControladorJuegoVerdades& r = openAndShow();
    answer(true);
    next();
    answer(false);
    shown()->OtraPregunta();
    t.advance(kLoad + 0.2);
    EXPECT_TRUE(isShown(r.objetoGanador));
    EXPECT_EQ(textOf(r.porcientoGanador), "50,00%");
    EXPECT_EQ(played("si1"), 0u);
    EXPECT_EQ(played("no1"), 0u);
    EXPECT_EQ(t.logCount("ModificadorPregunta"), 0u);
}

TEST_F(RoundTest, AnUnconfiguredTemplateWakingUpWritesNoStoredValue) {
    expectOwnWarnings = true; // it has no questions either
    build(0);
    {
        engine::Engine::BuildScope scope(engine());
        GameObject& bare = engine::ui::createUiObject(engine(), "Plantilla", *canvas);
        bare.addComponent<ControladorJuegoVerdades>();
    }
    t.step(2);
    EXPECT_FALSE(prefs().has(""));
}

TEST_F(RoundTest, ANegativeStoredPositionStartsAtTheFirstQuestionWithAWarning) {
    expectOwnWarnings = true;
    build(2);
    prefs().setInt("CAT_PREG_ACTIVA", -3);
    openAndShow();
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->numeroPregunta, 1);
    EXPECT_EQ(stored("_PREG_ACTIVA"), 0);
    EXPECT_TRUE(t.logHas("stored question -3"));
}

} // namespace
} // namespace roundtest

/*
 * Checks what the round says aloud, when it falls silent and how its back control closes the
 * panel. RecordingVoice lists each stop and each spoken text; the tests clear that list just
 * before the action of interest, so what remains belongs to it. The back tests cover three ways
 * out: a back-key controller, a plain panel and a popup.
 */
#include "RoundScene.hpp"
#include "services/AtrasVirtual.hpp"
#include "shell/Popup.hpp"

namespace roundtest {
namespace {

// Stands in for the back-key controller of the shell.
class botonAtrasAndroid : public engine::ComponentOf<botonAtrasAndroid>,
                          public services::AtrasVirtual {
public:
    // Lists the method under its name, so it can be asked for by that name as well as through
    // AtrasVirtual.
    static void declareOperations(engine::OperationTable& table) {
        table.add("ActivaBotonVirtualAtras", &botonAtrasAndroid::ActivaBotonVirtualAtras);
    }
    void ActivaBotonVirtualAtras() override { ++presses; }
    int presses = 0;
};

class RoundVoiceTest : public RoundTest {
protected:
    std::vector<std::string> spoken() const {
        std::vector<std::string> lines;
        for (const auto& c : voice->calls) {
            if (c.starts_with("speak")) {
                lines.push_back(c);
            }
        }
        return lines;
    }
    std::size_t stops() const {
        return static_cast<std::size_t>(
            std::count(voice->calls.begin(), voice->calls.end(), "stop"));
    }
};

TEST_F(RoundVoiceTest, TheShownQuestionIsSpokenOneSecondLaterInTheShownLanguage) {
    build(2);
    prefs().setInt("IDIOMA", 1);
    ControladorJuegoVerdades& r = openAndShow();
    EXPECT_EQ(r.preguntaTemporal, "Have you ever en0?");
    EXPECT_TRUE(spoken().empty());
    t.advance(1.0);
    EXPECT_EQ(spoken(), (std::vector<std::string>{"speak Have you ever en0?"}));
}

TEST_F(RoundVoiceTest, WithTheVoiceOffNothingIsSpokenAndNothingStopped) {
    build(2);
    game->DesactivarVoz();
    // Drops whatever switching the voice off has itself recorded, so the empty list speaks for the
    // round alone.
    voice->calls.clear();
    openAndShow();
    t.advance(1.0);
    shown()->PulsaSi();
    t.advance(0.5);
    EXPECT_TRUE(voice->calls.empty());
}

TEST_F(RoundVoiceTest, EveryActionThatLeavesAQuestionStopsTheSpeechAtOnce) {
    struct Case {
        const char* name;
        void (ModificadorPregunta::*press)();
    };
    const Case cases[] = {{"yes", &ModificadorPregunta::PulsaSi},
                          {"no", &ModificadorPregunta::PulsaNo},
                          {"skip", &ModificadorPregunta::PasandoDeResponder},
                          {"previous", &ModificadorPregunta::PreguntaAnterior},
                          {"share", &ModificadorPregunta::PulsaCompartir}};
    build(2);
    for (const Case& c : cases) {
        // Each turn uses a new panel, and no time passes between the press and the count, so the
        // one stop comes from the press itself. The panel is then destroyed and a frame run, so
        // the next turn starts without it.
        openAndShow();
        voice->calls.clear();
        (shown()->*c.press)();
        EXPECT_EQ(stops(), 1u) << c.name;
        engine().destroy(*open);
        t.step();
    }
}

TEST_F(RoundVoiceTest, TheFinishOfACategoryStopsTheSpeech) {
    build(1);
    openAndShow();
    shown()->PasandoDeResponder();
    t.advance(kLoad + 0.05);
    // Skipping the only question leads to the finish. Clearing after the loading makes sure that
    // the stop counted comes from the finish and not from the skip.
    voice->calls.clear();
    t.advance(0.1);
    EXPECT_GE(stops(), 1u);
    EXPECT_TRUE(isShown(round().objetoGanador));
}

TEST_F(RoundVoiceTest, ReadAloudSpeaksTheSameQuestionAgainAtOnce) {
    build(2);
    openAndShow();
    // Lets the automatic reading happen first, so what is listed afterwards comes from
    // PlayPregunta().
    t.advance(1.0);
    voice->calls.clear();
    shown()->PlayPregunta();
    EXPECT_EQ(voice->calls, (std::vector<std::string>{"stop", "stop", "speak ¿Alguna vez es0?"}));
}

TEST_F(RoundVoiceTest, TheBackControlAsksTheBackKeyControllerWhenThereIsOne) {
    build(2);
    GameObject& back = engine().createObject("AtrasJuegoActivo");
    auto& controller = back.addComponent<botonAtrasAndroid>();
    // Set before the panel opens, so that the round holds it in atrasObjeto by the time
    // EjecutaAtras() runs.
    game->objetoAtrasJuegoActivo = &back;
    ControladorJuegoVerdades& r = openAndShow();
    EXPECT_EQ(r.atrasObjeto.get(), &back);
    voice->calls.clear();
    r.EjecutaAtras();
    EXPECT_EQ(controller.presses, 1);
    EXPECT_EQ(stops(), 1u);
    t.step();
    EXPECT_NE(engine::Ref<GameObject>(open).get(), nullptr) << "the controller closes it";
}

TEST_F(RoundVoiceTest, WithoutABackKeyControllerThePanelClosesItself) {
    build(2);
    ControladorJuegoVerdades& r = openAndShow();
    // Taken while the panel is alive; it reads null once the panel is destroyed, which `open`
    // would not show.
    engine::Ref<GameObject> panel(open);
    r.EjecutaAtras();
    t.step();
    EXPECT_EQ(panel.get(), nullptr);
}

TEST_F(RoundVoiceTest, WithoutABackKeyControllerAPopupPanelClosesAsAPopup) {
    build(2);
    // Added to the template so that the copy has it; closing then takes half a second instead of
    // one frame.
    panelTemplate->addComponent<shell::Popup>();
    ControladorJuegoVerdades& r = openAndShow();
    engine::Ref<GameObject> panel(open);
    r.EjecutaAtras();
    t.step();
    EXPECT_NE(panel.get(), nullptr) << "a popup takes half a second to go";
    t.advance(0.6);
    EXPECT_EQ(panel.get(), nullptr);
}

} // namespace
} // namespace roundtest

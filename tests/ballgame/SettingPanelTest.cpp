/*
 * Drives the in-game settings panel without its scene and checks what a language switch changes:
 * the saved language, the question on show and the panel's labels. The fixture creates the game
 * state first, then a question held by the generator, then the panel wired to that generator.
 * Tests set the wording number on the generator, call the panel directly and read the label texts
 * back.
 */
#include "ballgame/estadoJuego.hpp"
#include "ballgame/question.hpp"
#include "ballgame/questionGenerator.hpp"
#include "ballgame/settingEnJuego.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/Text.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace ballgame;

class SettingPanelTest : public testkit::EngineTest {
protected:
    SettingPanelTest() {
        holder = &engine().createObject("estado").addComponent<estadoJuego>();
        // The game state gets its first frame before the generator and the panel are created.
        t.step();
        auto& driverObject = engine().createObject("questionGenerator");
        // Not activated anywhere in these tests, so it serves only as the holder of tempQuestion
        // and tempNumeroPregunta.
        driverObject.setActive(false);
        driver = &driverObject.addComponent<questionGenerator>();
        auto& asked = engine().createObject("pregunta").addComponent<question>();
        asked.textQuestion = "¿Dónde está el perro?";
        asked.textEnglishQuestion = "Where is the dog?";
        driver->tempQuestion = asked.gameObject();
        auto& panelObject = engine().createObject("settings");
        // Kept inactive until the generator and the labels are set, so the panel does not wake
        // with empty references.
        panelObject.setActive(false);
        panel = &panelObject.addComponent<settingEnJuego>();
        panel->questionGeneratorObject = driverObject;
        panel->preguntaTemporalActual = label("preguntaTemporal");
        panel->idiomaText = label("idiomaText");
        panel->nivelText = label("nivelText");
        panel->facebookText2 = label("facebookText2");
        panelObject.setActive(true);
    }
    engine::Ref<engine::GameObject> label(const std::string& name) {
        return engine::Ref<engine::GameObject>(
            engine().createObject(name).addComponent<engine::ui::Text>().gameObject());
    }
    std::string text(const engine::Ref<engine::GameObject>& o) {
        return o->getComponent<engine::ui::Text>()->text;
    }
    std::filesystem::path file() const { return holder->rutaArchivo; }

    estadoJuego* holder = nullptr;
    questionGenerator* driver = nullptr;
    settingEnJuego* panel = nullptr;
};

TEST_F(SettingPanelTest, ASwitchShowsTheQuestionAndLabelsInTheOtherLanguageAndSavesIt) {
    ASSERT_FALSE(std::filesystem::exists(file())) << "nothing is written before a switch";
    driver->tempNumeroPregunta = 4;
    panel->cambiarIdioma();
    EXPECT_EQ(holder->datos.idioma, 1);
    // Labels and question go opposite ways: idioma 1 gives English labels with the textQuestion
    // wording, and idioma 0 gives Spanish labels with textEnglishQuestion.
    EXPECT_EQ(text(panel->preguntaTemporalActual), "¿Dónde está el perro?");
    EXPECT_EQ(text(panel->idiomaText), "Language");
    EXPECT_EQ(text(panel->nivelText), "Level");
    EXPECT_EQ(text(panel->facebookText2), "Conected");
    EXPECT_TRUE(std::filesystem::exists(file()));

    driver->tempNumeroPregunta = 0;
    // Removed so that a file found after the next switch can only come from that switch.
    std::filesystem::remove(file());
    panel->cambiarIdioma();
    EXPECT_EQ(holder->datos.idioma, 0);
    EXPECT_TRUE(std::filesystem::exists(file())) << "the second switch writes again";
    EXPECT_EQ(text(panel->preguntaTemporalActual), "Where is the dog?");
    EXPECT_EQ(text(panel->idiomaText), "Idioma");
    EXPECT_EQ(text(panel->facebookText2), "Actualmente conectado");
}

TEST_F(SettingPanelTest, AWordingNumberOutsideTheEightShowsNothingNew) {
    // One refresh gives the reference text. Valid numbers run from 0 to 7, so -1 and 8 are the
    // nearest misses on either side.
    panel->cambiarPreguntaActualParche();
    const std::string before = text(panel->preguntaTemporalActual);
    for (int n : {-1, 8, 100}) {
        driver->tempNumeroPregunta = n;
        panel->cambiarPreguntaActualParche();
        EXPECT_EQ(text(panel->preguntaTemporalActual), before) << n;
    }
}

TEST_F(SettingPanelTest, LabelsStayWhenTheLanguageIsNeitherOfTheTwo) {
    // The two languages are 0 and 1; another value must leave the label as it was.
    holder->datos.idioma = 7;
    panel->cambiarTextosSetting();
    EXPECT_EQ(text(panel->idiomaText), "");
}

} // namespace

/*
 * Checks that the labels follow the language index in the IDIOMA preference, both when the game
 * loads and when the preference changes while it runs. The parameterised test loads the game once
 * for each language and compares visible and hidden texts. The last test writes its own asset
 * folder with incomplete texts and checks what is shown in their place.
 */
#include "CardMatchFixture.hpp"
#include "cardmatch/CardTexts.hpp"
#include "engine/Prefs.hpp"
#include "engine/ui/Text.hpp"

#include <fstream>

namespace {

struct LabelCase {
    int language;
    const char* name;
    const char* play;
    const char* time;
    const char* lost;
};

class CardLabels : public cardtest::CardMatchTest,
                   public ::testing::WithParamInterface<LabelCase> {};

// The player's language, whatever the game says aloud (its cues stay Spanish).
TEST_P(CardLabels, FollowThePlayersLanguage) {
    const LabelCase& c = GetParam();
    // Set before load(), so the labels must come up in this language without a later change.
    engine().prefs().setInt("IDIOMA", c.language);
    load();
    EXPECT_EQ(textOf("Titulo"), c.name);
    EXPECT_EQ(textOf("botonStartMenuPrincipalLabel"), c.play);
    // Hidden until a game runs or ends.
    engine::GameObject* canvas = named("Canvas");
    ASSERT_NE(canvas, nullptr);
    const auto hiddenText = [&](const char* path) {
        engine::GameObject* o = canvas->findChild(path);
        auto* text = o ? o->getComponent<engine::ui::Text>() : nullptr;
        return text ? text->text : std::string("<none>");
    };
    EXPECT_EQ(hiddenText("Panel/Cabecera/Tiempo/TiempoTitulo"), c.time);
    EXPECT_EQ(hiddenText("panelHasPerdido/Sheet/Cinta/CintaTitulo"), c.lost);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, CardLabels,
    ::testing::Values(LabelCase{0, "Busca parejas", "JUGAR", "TIEMPO", "¡Has perdido!"},
                      LabelCase{1, "Card Match", "PLAY", "TIME", "You lost!"},
                      LabelCase{2, "Jeu de paires", "JOUER", "TEMPS", "Perdu !"},
                      LabelCase{3, "Paare finden", "SPIELEN", "ZEIT", "Verloren!"},
                      LabelCase{4, "翻牌配对", "开始", "时间", "你输了！"},
                      LabelCase{5, "Trova coppie", "GIOCA", "TEMPO", "Hai perso!"},
                      LabelCase{6, "Ache os pares", "JOGAR", "TEMPO", "Você perdeu!"}),
    [](const auto& c) { return "language" + std::to_string(c.param.language); });

class CardLabelChange : public cardtest::CardMatchTest {};

TEST_F(CardLabelChange, LabelsFollowALanguageChangeWithinAFrame) {
    engine().prefs().setInt("IDIOMA", 1);
    load();
    EXPECT_EQ(textOf("RecordTitulo"), "Best");
    engine().prefs().setInt("IDIOMA", 3);
    // The preference alone changes no text at once; the labels are compared after one frame.
    t.step();
    EXPECT_EQ(textOf("RecordTitulo"), "Rekord");
    // An index no language has leaves the texts as they are.
    engine().prefs().setInt("IDIOMA", 9);
    t.step();
    EXPECT_EQ(textOf("RecordTitulo"), "Rekord");
}

TEST(CardTexts, AnIncompleteTextShowsItsKeyWithAWarning) {
    testkit::TempFolder assets;
    std::filesystem::create_directories(assets.path() / "content");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // load() reads it.
    std::ofstream(assets.path() / "content" / "cardmatch.json") << R"({
      "name": {"es": "Parejas", "en": "Pairs"},
      "labels": {"play": {"es": "JUGAR", "en": "PLAY", "fr": "JOUER", "de": "SPIELEN",
                          "zh": "开始", "it": "GIOCA", "pt": "JOGAR"},
                 "exit": {"es": "SALIR"}}})";
    testkit::TestEngine t(1, assets.path());
    const PairFlip::CardTexts texts = PairFlip::CardTexts::load(t.engine());
    EXPECT_EQ(texts.label("play")[3], "SPIELEN");
    // An entry lacking a language is dropped whole: "exit" has a Spanish text, yet index 0 gives
    // the key. In the same way the name falls back to "Card Match" although the file says "Pairs"
    // in English.
    EXPECT_EQ(texts.label("exit")[0], "exit");
    EXPECT_EQ(texts.label("nothing")[4], "nothing");
    EXPECT_EQ(texts.name()[1], "Card Match");
    EXPECT_TRUE(t.logHas("\"name\" lacks one of the seven languages"));
    EXPECT_TRUE(t.logHas("\"exit\" lacks one of the seven languages"));
    EXPECT_EQ(t.logCount("no text \"nothing\""), 1u);
    // The first lookup of this key has already warned, so a second one must add no line.
    texts.label("nothing");
    EXPECT_EQ(t.logCount("no text \"nothing\""), 1u);
}

} // namespace

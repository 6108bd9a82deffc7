/*
 * Checks that the level table loads the shipped data in full and copes with bad or absent data by
 * leaving levels out and logging why. The failure tests write small JSON files into a temporary
 * folder and load the table from there. Each starts from a complete level entry and damages one
 * thing, so a rejection can be traced to its cause.
 */
#include "ballgame/LevelTable.hpp"

#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace balltest {
namespace {

using nlohmann::json;

// The same word in all seven languages; a level lacking one of them is rejected, as the test with
// "zh" removed shows.
json texts(const std::string& word) {
    return {{"es", word}, {"en", word}, {"fr", word}, {"de", word},
            {"zh", word}, {"it", word}, {"pt", word}};
}

// A level entry that loads as it stands, provided its content file has enough icons. The content
// argument is that file's name without the extension.
json level(const std::string& scene, const std::string& content) {
    return {{"categoria", "Iconos"},
            {"nombreCategoria", texts("Iconos")},
            {"nombreEscena", scene},
            {"nombreEscenaSiguiente", "scene1Prueba"},
            {"numeroNivel", 1},
            {"KeyNivel", "k"},
            {"KeyNivelSiguienteDesbloquea", "k"},
            {"KeyCompletadoNiveles", "k"},
            {"KeyCompletadoEstrellas", "k"},
            {"KeyEstrellasNivel", "k"},
            {"keyScore", "k"},
            {"keyHighScore", "k"},
            {"contenido", content},
            {"primerIcono", 0},
            {"numeroBubbles", 10},
            {"tamanoDeLasBolas", 2},
            {"velocidadEntreIconos", 2},
            {"numeroBolasCaenComienza", 6},
            {"tiempoPuertaConf", 10}};
}

void write(const std::filesystem::path& file, const json& content) {
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a test loads it.
    std::ofstream(file) << content.dump();
}

json content(int icons) {
    json list = json::array();
    for (int i = 0; i < icons; ++i) {
        // A brace list made up only of key and value pairs becomes a JSON object, so each icon is
        // appended as one object.
        list.push_back({{"id", i}, {"emoji", "e"}, {"text", texts("t" + std::to_string(i))}});
    }
    return {{"categoria", "x"}, {"iconos", list}};
}

TEST(LevelTableTest, TheShippedTableHasEveryLevelWithSixtyIcons) {
    engine::Log log;
    log.setEcho(false);
    auto table =
        ballgame::LevelTable::load(engine::Resources(engine::Resources::defaultRoot()), log);
    // The count is exact, so adding or removing a shipped level means changing it here too.
    ASSERT_EQ(table.levels().size(), 23u);
    ASSERT_NE(table.find("scene1Prueba"), nullptr);
    EXPECT_EQ(table.find("scene1Prueba")->keyHighScore, "H_ScoreIcon1");
    EXPECT_EQ(table.find("scene9Prueba")->KeyEstrellasNivel, "Scene_Iconos_Estrellas_N9");
    for (const auto& l : table.levels()) {
        EXPECT_EQ(table.iconsOf(l).size(), 60u) << l.nombreEscena;
    }
}

TEST(LevelTableTest, UnusableLevelsAreLeftOutWithALogLine) {
    testkit::TempFolder folder;
    json bad = level("broken", "Big");
    // A ball size of 7 is out of range; the complete entry uses 2.
    bad["tamanoDeLasBolas"] = 7;
    json noText = level("silent", "Big");
    noText["nombreCategoria"].erase("zh");
    write(folder.path() / "content/ballgame/levels.json",
          {{"niveles", {level("good", "Big"), bad, noText, level("short", "Small"), 42}}});
    // With 61 icons "Big" is accepted and with 59 "Small" is not, so sixty is a minimum and not an
    // exact count.
    write(folder.path() / "content/ballgame/Big.json", content(61));
    write(folder.path() / "content/ballgame/Small.json", content(59));
    engine::Log log;
    log.setEcho(false);
    // Captured lines are what count() searches, so capture has to be on before the load.
    log.setCapture(true);
    auto table = ballgame::LevelTable::load(engine::Resources(folder.path()), log);
    ASSERT_EQ(table.levels().size(), 1u);
    EXPECT_EQ(table.levels()[0].nombreEscena, "good");
    // Three entries are incomplete: the wrong size, the missing language and the 42. The level
    // with too few icons gets its own message.
    EXPECT_EQ(log.count("is incomplete and left out"), 3u);
    EXPECT_EQ(log.count("fewer than sixty icons"), 1u);
}

TEST(LevelTableTest, NoTableGivesNoLevels) {
    testkit::TempFolder folder;
    engine::Log log;
    log.setEcho(false);
    log.setCapture(true);
    // The folder is empty, so there is no table file at all; the load still returns a usable,
    // empty table and logs the fact.
    auto table = ballgame::LevelTable::load(engine::Resources(folder.path()), log);
    EXPECT_TRUE(table.levels().empty());
    EXPECT_TRUE(log.contains("the level table has no levels"));
}

} // namespace
} // namespace balltest

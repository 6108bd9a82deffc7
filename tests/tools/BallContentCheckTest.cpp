/*
 * Writes one complete content folder and one with deliberate mistakes, runs the ball content
 * checker on them and looks at the problems it reports. The helpers build nine levels and a
 * category of icons that pass, and the second test then spoils single values. A last test asks the
 * emoji font itself which sequences it can draw as one picture.
 */
#include "tools/BallContentCheck.hpp"

#include "engine/render/FontPaths.hpp"
#include "tools/EmojiFont.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

class BallContentCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() /
            ("ballcheck-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The name can be the same in a later run, so leftovers of a run that never reached
        // TearDown are cleared first.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Ids equal positions and the emoji all differ, so the icon count alone decides whether the
    // file passes, apart from the picture test.
    void writeCategory(const std::string& key, int icons) {
        json content = {{"categoria", key}, {"iconos", json::array()}};
        for (int i = 0; i < icons; ++i) {
            content["iconos"].push_back(
                {{"id", i}, {"emoji", "e" + std::to_string(i)}, {"text", {{"es", "x"}}}});
        }
        std::ofstream(folder_ / (key + ".json")) << content.dump();
    }
    // Each level leads back to scene1Prueba, which level 1 provides, and the number keeps the
    // scene name, the star key and the high-score key unique.
    json level(int number) {
        std::string n = std::to_string(number);
        return {{"categoria", "Iconos"},
                {"nombreEscena", "scene" + n + "Prueba"},
                {"nombreEscenaSiguiente", "scene1Prueba"},
                {"numeroNivel", number},
                {"KeyNivel", "k"},
                {"KeyNivelSiguienteDesbloquea", "k"},
                {"KeyCompletadoNiveles", "k"},
                {"KeyCompletadoEstrellas", "k"},
                {"KeyEstrellasNivel", "Scene_Iconos_Estrellas_N" + n},
                {"keyScore", "k"},
                {"keyHighScore", "H_ScoreIcon" + n},
                {"contenido", "Iconos"},
                {"primerIcono", 0},
                {"numeroBubbles", 10},
                {"tamanoDeLasBolas", 2},
                {"velocidadEntreIconos", 2.0},
                {"numeroBolasCaenComienza", 3},
                {"tiempoPuertaConf", 10}};
    }
    void writeLevels(const json& levels) {
        std::ofstream(folder_ / "levels.json") << json{{"niveles", levels}}.dump();
    }
    // Collects each report as "where: what". By default every emoji counts as having a picture.
    std::vector<std::string> check(tools::HasPicture hasPicture = [](const std::string&) {
        return true;
    }) {
        std::vector<std::string> problems;
        tools::checkBallContent(folder_, hasPicture,
                                [&](const std::string& where, const std::string& what) {
                                    problems.push_back(where + ": " + what);
                                });
        return problems;
    }
    json nineLevels() {
        json levels = json::array();
        for (int n = 1; n <= 9; ++n) {
            levels.push_back(level(n));
        }
        return levels;
    }

    fs::path folder_;
};

TEST_F(BallContentCheckTest, CompleteContentPasses) {
    writeCategory("Iconos", 60);
    writeLevels(nineLevels());
    EXPECT_TRUE(check().empty());
}

TEST_F(BallContentCheckTest, FindsWhatALevelCannotBePlayedWith) {
    writeCategory("Iconos", 59);
    json levels = nineLevels();
    levels[1]["tamanoDeLasBolas"] = 4;
    levels[2]["nombreEscenaSiguiente"] = "nowhere";
    // Level 4 should have H_ScoreIcon4, so the extra "os" breaks the naming rule while the key
    // stays unique.
    levels[3]["keyHighScore"] = "H_ScoreIconos4";
    // Drops level 9. The remaining levels do not lead to its scene, so no further link breaks.
    levels.erase(8);
    writeLevels(levels);
    auto problems = check([](const std::string& emoji) { return emoji != "e7"; });
    auto mentions = [&](const std::string& text) {
        // Counts the problems that contain the text, not how often it occurs in them.
        return std::count_if(problems.begin(), problems.end(), [&](const std::string& p) {
            return p.find(text) != std::string::npos;
        });
    };
    EXPECT_EQ(mentions("fewer than 60"), 1);
    EXPECT_EQ(mentions("'e7' has no picture"), 1);
    EXPECT_EQ(mentions("tamanoDeLasBolas is out of range"), 1);
    EXPECT_EQ(mentions("leads to a scene no level has"), 1);
    EXPECT_EQ(mentions("Iconos keys"), 1);
    EXPECT_EQ(mentions("8 Iconos levels"), 1);
    EXPECT_EQ(mentions("sixty icons outside"), 8); // 59 icons leave no room for any level
}

TEST(EmojiFontTest, ASequenceCountsOnlyWhenTheFontJoinsIt) {
    tools::EmojiFont font(engine::render::FontPaths::system().emoji);
    ASSERT_TRUE(font.opened());
    EXPECT_TRUE(font.draws("🐶"));
    EXPECT_TRUE(font.draws("🇪🇸"));
    EXPECT_TRUE(font.draws("🧑‍⚕️"));
    EXPECT_TRUE(font.draws("5️⃣"));
    // Two whole emoji side by side stay two pictures; the flag, the joined person and the keycap
    // above are several code points drawn as one.
    EXPECT_FALSE(font.draws("🐶🐱"));
    EXPECT_FALSE(font.draws("A"));
    EXPECT_FALSE(font.draws(""));
}

} // namespace

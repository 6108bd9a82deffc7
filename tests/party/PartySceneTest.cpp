#include "party/PartyScene.hpp"

#include "engine/Prefs.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSetup.hpp"
#include "party/ControlaJuego.hpp"
#include "party/ControladorJuegoVerdades.hpp"
#include "party/EstadoCategoriaBloq.hpp"
#include "party/LanguageMark.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using party::ControlaJuego;

std::vector<std::string> warnings(const engine::Log& log) {
    std::vector<std::string> found;
    for (const auto& line : log.lines()) {
        if (line.level != engine::LogLevel::Info) {
            found.push_back(line.text);
        }
    }
    return found;
}

void startParty(testkit::TestEngine& t) {
    engine::ui::installUi(t.engine());
    t->registerScene("party", party::buildPartyScene);
    t->loadScene("party");
    t.step(3);
}

TEST(PartyScene, BuildsEveryCategoryFromTheShippedContent) {
    testkit::TestEngine t;
    startParty(t);
    ControlaJuego* game = ControlaJuego::instance.get();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->categoriaDatos.size(), 8u);
    EXPECT_EQ(game->contentPanelCat->childCount(), 8u);
    EXPECT_EQ(game->contentCatPopus->childCount(), 8u);
    for (const party::ItemCategoria& record : game->categoriaDatos) {
        auto* round = record.popupJuegoCategoria->getComponent<party::ControladorJuegoVerdades>();
        ASSERT_NE(round, nullptr) << record.KeyCateBoton;
        EXPECT_GE(round->preguntas.size(), 50u) << record.KeyCateBoton;
        EXPECT_EQ(round->valorDosMin, 25);
        EXPECT_EQ(round->valorMinEstrella3, 80);
        EXPECT_TRUE(round->prefabPanelPregunta);
        // Every category's icon is a sprite that ships.
        EXPECT_TRUE(std::filesystem::exists(engine::Resources::defaultRoot() / "sprites" /
                                            (record.iconoBotonCat + ".png")))
            << record.iconoBotonCat;
    }
    EXPECT_EQ(t->prefs().getInt("CAT_GENERAL", 0), 1);
    EXPECT_FALSE(t->prefs().has("CAT_COCHINADAS"));
    EXPECT_EQ(game->keyNumeroDeCategoriasCompletadas, "CATEGORIAS_COMPLETADAS");
    EXPECT_EQ(game->marcadorCantCategor->getComponent<engine::ui::Text>()->text, "8");
    // The scene's own content, wiring, sounds and pictures are complete; what the services say
    // about the network is theirs.
    for (const std::string& line : warnings(t->log())) {
        for (const char* mine : {"party content", "ControlaJuego", "Controlador", "Modificador",
                                 "Estadisticas", "EstadoCategoria", "AccionBotonCat", "audio"}) {
            EXPECT_EQ(line.find(mine), std::string::npos) << line;
        }
    }
}

TEST(PartyScene, OnlyTheChosenLanguagesFlagIsMarked) {
    testkit::TestEngine t;
    startParty(t);
    for (int language : {3, 6, 9}) {
        t->prefs().setInt("IDIOMA", language);
        t.step();
        std::vector<party::LanguageMark*> flags = t->findObjectsOfType<party::LanguageMark>();
        ASSERT_EQ(flags.size(), 7u);
        for (party::LanguageMark* flag : flags) {
            EXPECT_EQ(flag->mark->activeSelf(), flag->language == language)
                << language << " " << flag->gameObject().name();
        }
    }
}

TEST(PartyScene, StillStartsWithoutItsContent) {
    testkit::TempFolder empty;
    testkit::TestEngine t(1, empty.path());
    startParty(t);
    ControlaJuego* game = ControlaJuego::instance.get();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->categoriaDatos.empty());
    EXPECT_TRUE(t.logHas("content/party.json is missing"));
    EXPECT_TRUE(game->objetoJuegoInicio->activeSelf());
    t.advance(1);
}

} // namespace

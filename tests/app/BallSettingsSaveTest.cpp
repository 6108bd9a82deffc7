// The ball game's language switch says in the log that it saved the choice only when the saved
// state was written.
#include "ballgame/estadoJuego.hpp"
#include "tests/app/ScriptedParty.hpp"

#include <fstream>
#include <gtest/gtest.h>

namespace {

TEST(BallSettingsSave, ALanguageSwitchThatCouldNotBeWrittenIsNotLoggedAsSaved) {
    apptest::ScriptedParty app;
    // A folder that is a file: no one, root included, can write under it.
    const auto blocked = app.test().folder() / "blocked";
    std::ofstream(blocked) << "a file";
    const std::string failure = app.run(R"(wait 5.5
tap FirstLanguage_en
wait 2.8
tap AcceptPolicyButton
wait 1
tap BallGameButton
wait 4.7
shot menu
tap-at 990 100
wait 0.5
tap-at 540 300
wait 0.5
quit
)",
                                        [&](const std::string&) {
                                            auto* holder = ballgame::estadoJuego::estadojuego.get();
                                            ASSERT_TRUE(holder);
                                            holder->rutaArchivo = (blocked / "datos.dat").string();
                                        });
    EXPECT_EQ(failure, "");
    EXPECT_TRUE(app.test().logHas("the saved state was not written"));
    EXPECT_FALSE(app.test().logHas("guardado en"));
}

} // namespace

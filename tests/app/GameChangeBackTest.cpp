// Between the tap on another game and its scene, the party menu's music fades out: a back key
// pressed then must not open the exit confirmation, which the new scene would only sweep away.
#include "tests/app/ScriptedParty.hpp"

#include <gtest/gtest.h>

namespace {

TEST(GameChangeBack, TheBackKeyDuringTheFadeToAnotherGameOpensNothing) {
    for (const char* game : {"BallGameButton", "CardGameButton"}) {
        SCOPED_TRACE(game);
        apptest::ScriptedParty app;
        const std::string failure = app.run(std::string(R"(wait 5.5
tap FirstLanguage_en
wait 2.8
tap AcceptPolicyButton
wait 1
tap )") + game + R"(
back
wait 0.2
expect-inactive ExitConfirm(Clone)
back
frames 2
expect-inactive ExitConfirm(Clone)
wait 3
expect-inactive MainMenu
quit
)");
        EXPECT_EQ(failure, "");
    }
}

} // namespace

// The card game has one name: the party menu's button says what the card game's own menu says,
// in every language.
#include "cardmatch/scene/CardMatchScene.hpp"
#include "engine/Prefs.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSetup.hpp"
#include "party/scene/PartyScene.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <gtest/gtest.h>
#include <set>

namespace {

std::string textOf(engine::Engine& e, const char* name) {
    engine::GameObject* object = e.find(name);
    auto* text = object ? object->getComponent<engine::ui::Text>() : nullptr;
    return text ? text->text : std::string("<none>");
}

TEST(CardGameName, TheSameOnThePartyMenuAndInsideTheGameInEveryLanguage) {
    testkit::TestEngine t;
    engine::ui::installUi(t.engine());
    engine::tween::install(t.engine());
    t->registerScene("party", party::buildPartyScene);
    t->registerScene("cardmatch", PairFlip::buildCardMatchScene);
    std::set<std::string> names;
    for (int language = 0; language < 7; ++language) {
        // Set before either scene loads, so that both are built in the same language.
        t->prefs().setInt("IDIOMA", language);
        t->loadScene("party");
        t.step(3);
        // The menu waits behind the start-up screens.
        engine::GameObject* canvas = t->find("Canvas");
        ASSERT_NE(canvas, nullptr);
        engine::GameObject* button = canvas->findChild("MainMenu/CardGameButton");
        ASSERT_NE(button, nullptr);
        auto* label = button->findChild("CardGameButtonLabel")->getComponent<engine::ui::Text>();
        // Copied out, because the label belongs to the party scene, which the next load replaces.
        const std::string onTheMenu = label->text;
        t->loadScene("cardmatch");
        t.step(2);
        EXPECT_EQ(textOf(t.engine(), "Titulo"), onTheMenu) << "language " << language;
        // Two empty names would pass the comparison above.
        EXPECT_FALSE(onTheMenu.empty());
        names.insert(onTheMenu);
    }
    // A set drops duplicates: if two languages shared a name, 6 would be left of the 7.
    EXPECT_EQ(names.size(), 7u);
}

} // namespace

/*
 * Checks the rules for a group's player names and the screen where they are entered. The rules are
 * tested on plain lists of strings; the screen tests load the whole party scene, open the panel,
 * type into its rows and then look at the Start button, the hints, the stored preferences and the
 * panel that follows. The fixture's start() must run first, because it sets the panel pointers,
 * and it must run again after a restart, which builds a new scene over the kept preferences.
 */
#include "engine/Prefs.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/TextField.hpp"
#include "engine/ui/UiSetup.hpp"
#include "engine/ui/UiSystem.hpp"
#include "party/GroupNameRules.hpp"
#include "party/GroupNamesPanel.hpp"
#include "party/GroupPlayers.hpp"
#include "party/GroupScreens.hpp"
#include "party/scene/PartyScene.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <gtest/gtest.h>

namespace {

using party::GroupNameRules;
using party::GroupNamesPanel;
using Problem = GroupNameRules::Problem;

// The names are trimmed and empty rows dropped, then compared without regard to letter case or to
// how many spaces stand between words. The first spelling is the one kept in names.
TEST(GroupNameRules, StartNeedsTwoDistinctNames) {
    struct Case {
        std::vector<std::string> entries;
        Problem problem;
        std::vector<std::string> names;
        // Positions in entries, not in names: "ÉLODIE", "élodie", "Ölaf", "ölaf" gives 1 and 3. A
        // repeat also outranks a lack of names, so "Ana", "Ana" is Duplicate although only one
        // distinct name is left.
        std::vector<std::size_t> repeated;
    };
    const Case cases[] = {
        {{"", ""}, Problem::TooFew, {}, {}},
        {{"Ana", "  "}, Problem::TooFew, {"Ana"}, {}},
        {{"Ana", "Ben"}, Problem::None, {"Ana", "Ben"}, {}},
        // Empty rows among names are skipped, not refused.
        {{"Ana", "", "Ben"}, Problem::None, {"Ana", "Ben"}, {}},
        {{" Ana ", "Ben\t"}, Problem::None, {"Ana", "Ben"}, {}},
        {{"Ana", "Ben", "ana"}, Problem::Duplicate, {"Ana", "Ben"}, {2}},
        {{"Ana María", "ana  maría"}, Problem::Duplicate, {"Ana María"}, {1}},
        {{"ÉLODIE", "élodie", "Ölaf", "ölaf"}, Problem::Duplicate, {"ÉLODIE", "Ölaf"}, {1, 3}},
        // Only the case of letters is folded: accents still tell names apart.
        {{"Jose", "José", "小明", "小红"}, Problem::None, {"Jose", "José", "小明", "小红"}, {}},
        {{"Ana", "Ana"}, Problem::Duplicate, {"Ana"}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries.front() + "|" + c.entries.back());
        const auto verdict = GroupNameRules::check(c.entries);
        EXPECT_EQ(verdict.problem, c.problem);
        EXPECT_EQ(verdict.names, c.names);
        EXPECT_EQ(verdict.repeated, c.repeated);
    }
}

class GroupNamesScreen : public ::testing::Test {
protected:
    // Returns void because the ASSERT macros leave the function with a plain return. The
    // preference is set before the scene loads, and the eight seconds let the start-up finish
    // before the menu button is looked for.
    void start() {
        engine::ui::installUi(t.engine());
        t->prefs().setInt("POLITIC NEW", 1);
        t->registerScene("party", party::buildPartyScene);
        t->loadScene("party");
        t.advance(8);
        ASSERT_TRUE(t->find("GroupRoundButton"));
        panelObject = findAnywhere(GroupNamesPanel::kObjectName);
        ASSERT_NE(panelObject, nullptr);
        panel = panelObject->getComponent<GroupNamesPanel>();
        panel->Abre();
        t.advance(0.5);
        ASSERT_TRUE(panelObject->activeInHierarchy());
    }

    // Walks the tree from the roots without looking at active flags, so a panel that has not been
    // opened yet is found too. Returns the first match, or null when there is none.
    engine::GameObject* findAnywhere(const std::string& name) {
        std::vector<engine::GameObject*> todo;
        for (std::size_t i = 0; i < t->rootCount(); ++i) {
            todo.push_back(&t->root(i));
        }
        while (!todo.empty()) {
            engine::GameObject* o = todo.back();
            todo.pop_back();
            if (o->name() == name) {
                return o;
            }
            for (std::size_t i = 0; i < o->childCount(); ++i) {
                todo.push_back(&o->child(i));
            }
        }
        return nullptr;
    }

    engine::ui::TextField& field(std::size_t row) { return *panel->filas.at(row).campo; }
    bool startEnabled() {
        return panel->botonEmpezar->getComponent<engine::ui::Button>()->interactable;
    }
    // Emptied first, so that typing into the same row again, as with "ANA" and then "Carla",
    // replaces the text. The step lets the panel judge the names before the test reads its state.
    void type(std::size_t row, const std::string& text) {
        field(row).setText("");
        field(row).type(text);
        t.step();
    }
    void back() {
        auto* input = t->services().get<engine::input::Input>();
        input->push(engine::input::BackDown{});
        t.step();
        input->push(engine::input::BackUp{});
        t.step();
    }

    testkit::TestEngine t;
    engine::GameObject* panelObject = nullptr;
    GroupNamesPanel* panel = nullptr;
};

TEST_F(GroupNamesScreen, StartsOnlyWithTwoDistinctNamesAndKeepsThemAcrossARestart) {
    start();
    EXPECT_EQ(panel->jugadoresMostrados(), 2u);
    EXPECT_FALSE(startEnabled());
    EXPECT_TRUE(t->find("GroupNeedsTwo"));
    panel->AgregaJugador();
    EXPECT_TRUE(field(2).focused()) << "a new row takes the typing at once";
    type(0, "Ana");
    type(1, "Ben");
    type(2, "ANA");
    EXPECT_FALSE(startEnabled());
    EXPECT_TRUE(t->find("GroupRepeatedName"));
    EXPECT_TRUE(panel->filas[2].marcaRepetido->activeSelf());
    // Called directly, past the disabled button, so the refusal has to come from the method itself
    // and nothing may be stored.
    panel->Empieza();
    EXPECT_FALSE(t->prefs().has(party::GroupPlayers::kNamesKey)) << "refused names are not kept";
    type(2, "Carla");
    EXPECT_TRUE(startEnabled());
    EXPECT_FALSE(panel->filas[2].marcaRepetido->activeSelf());
    // This scene's category pick taken away, Start has nowhere to hand over to.
    t->destroy(*party::groupscreens::find(t.engine(), GroupNamesPanel::kNextPanel));
    t.step();
    panel->Empieza();
    EXPECT_TRUE(t.logHas("group round: 3 players"));
    t.advance(1);
    EXPECT_FALSE(panelObject->activeSelf()) << "without a category pick Start leads to the menu";
    EXPECT_TRUE(t->find("BotonAtrasAndroid"));

    // The preferences outlive the restart but the scene does not, so start() looks the panel up
    // anew and the three stored names must fill three rows.
    t.restart();
    start();
    EXPECT_EQ(panel->jugadoresMostrados(), 3u);
    EXPECT_EQ(panel->entradas(), (std::vector<std::string>{"Ana", "Ben", "Carla"}));
    EXPECT_TRUE(startEnabled());
    // The rows below move up to fill the gap. Two players are left, so the remove control is
    // hidden.
    panel->QuitaJugador(0);
    EXPECT_EQ(panel->entradas(), (std::vector<std::string>{"Ben", "Carla"}));
    EXPECT_FALSE(panel->filas[0].quitar->activeSelf()) << "two players are the least";
}

TEST_F(GroupNamesScreen, StartHandsOverToTheCategoryPick) {
    start();
    // Looked up while still inactive, so that the same object can be checked after Start.
    engine::GameObject& next = *party::groupscreens::find(t.engine(), GroupNamesPanel::kNextPanel);
    ASSERT_FALSE(next.activeSelf());
    type(0, "Ana");
    type(1, "Ben");
    panel->Empieza();
    t.step();
    EXPECT_TRUE(next.activeSelf());
    EXPECT_FALSE(panelObject->activeSelf());
    EXPECT_EQ(party::GroupPlayers::load(t->prefs()), (std::vector<std::string>{"Ana", "Ben"}));
}

TEST_F(GroupNamesScreen, BackClosesTheKeyboardFirstThenLeadsToTheMenu) {
    start();
    EXPECT_FALSE(t->find("BotonAtrasAndroid")) << "the menu's back key rests meanwhile";
    field(0).focus();
    back();
    EXPECT_FALSE(field(0).focused());
    // Long enough for the panel to have closed had the first press also counted as a step back; it
    // must still be open.
    t.advance(0.6);
    EXPECT_TRUE(panelObject->activeSelf());
    EXPECT_FALSE(t->find("ExitConfirm(Clone)"));
    back();
    t.advance(0.6);
    EXPECT_FALSE(panelObject->activeSelf());
    EXPECT_TRUE(t->find("BotonAtrasAndroid"));
    EXPECT_FALSE(t->find("ExitConfirm(Clone)")) << "one press, one step back";
}

TEST_F(GroupNamesScreen, ShowNamesSwitchKeepsItsOwnKey) {
    start();
    EXPECT_TRUE(panel->nombresOcultos->activeSelf());
    panel->ConmutaMostrarNombres();
    // Read with 0 as the default, which matches the hidden state the screen starts in.
    EXPECT_EQ(t->prefs().getInt(GroupNamesPanel::kShowNamesKey, 0), 1);
    EXPECT_TRUE(panel->nombresVisibles->activeSelf());
    EXPECT_FALSE(panel->nombresOcultos->activeSelf());
    t.restart();
    start();
    EXPECT_TRUE(panel->nombresVisibles->activeSelf());
}

// With larger text fewer rows fit between the hint and the switch: each player added scrolls the
// list so that the new row and the add button under it can be seen and tapped.
TEST_F(GroupNamesScreen, WithLargerTextAnAddedRowAndTheAddButtonScrollIntoView) {
    start();
    auto* ui = t->services().get<engine::ui::UiSystem>();
    // A copy of the current settings, so only the text scale changes.
    engine::ui::Readability larger = ui->readability();
    larger.textScale = 1.5f;
    ui->setReadability(larger);
    t.step();
    // The list's parent is the window it scrolls in, and its rectangle is the part that can be
    // seen.
    const engine::GameObject& view =
        *panel->desplazamiento->gameObject().findChild("GroupNamesList")->parent();
    // The screen starts with two players, so the first one added is the third. At eight only the
    // new row has to be in view, as the add button is no longer expected.
    for (std::size_t players = 3; players <= 8; ++players) {
        SCOPED_TRACE(players);
        panel->AgregaJugador();
        t.step();
        const auto box = ui->screenRect(view);
        ASSERT_TRUE(box);
        std::vector<const engine::GameObject*> shown = {panel->filas[players - 1].fila.get()};
        if (players < 8) {
            shown.push_back(panel->botonAgregar.get());
        }
        for (const engine::GameObject* o : shown) {
            const auto r = ui->screenRect(*o);
            ASSERT_TRUE(r) << o->name();
            // Half a unit of slack absorbs rounding in the layout.
            EXPECT_GE(r->y, box->y - 0.5f) << o->name();
            EXPECT_LE(r->y + r->h, box->y + box->h + 0.5f) << o->name();
        }
        // Taps ten units inside the add button, or inside the top of the list once that button is
        // hidden, and expects to hit something.
        EXPECT_EQ(ui->hitTest({540, panel->botonAgregar->activeSelf()
                                        ? ui->screenRect(*panel->botonAgregar)->y + 10
                                        : box->y + 10}) != nullptr,
                  true);
    }
}

} // namespace

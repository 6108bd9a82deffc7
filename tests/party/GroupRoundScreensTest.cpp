/*
 * Plays group rounds through the real party scene, from the category pick through the questions,
 * hand-overs and results to the summary, and on to the next category. Most steps go through the
 * on-screen buttons, and the tests read the labels, the phase of the round, the stored progress
 * and the recorded speech and sounds. The fixture stores language, player names and the show-names
 * switch before loading the scene. The group keeps its progress and figures under keys of its own,
 * and several tests check that the solo round's keys are read but not changed.
 */
#include "engine/Prefs.hpp"
#include "engine/audio/RecordingAudioDevice.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSetup.hpp"
#include "engine/ui/UiSystem.hpp"
#include "party/ControlaJuego.hpp"
#include "party/GroupCategoryCard.hpp"
#include "party/GroupCategoryPick.hpp"
#include "party/GroupPlayers.hpp"
#include "party/GroupRoundPlay.hpp"
#include "party/GroupScreens.hpp"
#include "party/GroupSummaryRow.hpp"
#include "party/QuestionPack.hpp"
#include "party/scene/PartyScene.hpp"
#include "platform/RecordingTextToSpeech.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace {

using party::GroupRoundPlay;
namespace screens = party::groupscreens;

std::string textOf(const engine::Ref<engine::GameObject>& object) {
    const auto* text = object ? object->getComponent<engine::ui::Text>() : nullptr;
    return text ? text->text : "<none>";
}

// The party scene after its start-up in English, with a group of three kept from the names
// screen, and the group's category pick opened as the names screen opens it.
class GroupScreens : public ::testing::Test {
protected:
    testkit::TestEngine t;
    // Held by the test as well as by the services, so what was spoken or played can be read back
    // and the same recorders can be installed again after a restart.
    std::shared_ptr<platform::RecordingTextToSpeech> speech =
        std::make_shared<platform::RecordingTextToSpeech>();
    std::shared_ptr<engine::audio::RecordingAudioDevice> audio =
        std::make_shared<engine::audio::RecordingAudioDevice>();

    void SetUp() override { build(); }

    // Also called by a test after a restart. Services and preferences are put in place before the
    // scene loads, since the start-up may already use them.
    void build() {
        t->services().set<platform::TextToSpeech>(speech);
        t->services().set<engine::audio::AudioDevice>(audio);
        t->prefs().setInt("IDIOMA", 1);
        t->prefs().setInt("POLITIC NEW", 1);
        party::GroupPlayers::save(t->prefs(), {"Ana", "Ben", "Chen"});
        t->prefs().setInt(screens::kShowNamesKey, 1);
        engine::ui::installUi(t.engine());
        t->registerScene("party", party::buildPartyScene);
        t->loadScene("party");
        t.advance(8);
    }

    engine::GameObject& panel(const char* name) {
        engine::GameObject* found = screens::find(t.engine(), name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    GroupRoundPlay& round() { return *panel(screens::kRoundPanel).getComponent<GroupRoundPlay>(); }
    party::ControlaJuego& game() { return *party::ControlaJuego::instance.get(); }

    // Switches the panel on directly, without passing through the names screen.
    void openPick() {
        panel(screens::kCategoriesPanel).setActive(true);
        t.step();
    }

    // Clicks the button component itself, so it does not matter whether the button is scrolled
    // into view. The step lets the screen react before the next check.
    void click(const std::string& name) {
        engine::GameObject* object = t->find(name);
        ASSERT_NE(object, nullptr) << name;
        object->getComponent<engine::ui::Button>()->click();
        t.step();
    }

    // Down and up fall in separate frames, as a real press would.
    void pressBack() {
        auto* input = t->services().get<engine::input::Input>();
        input->push(engine::input::BackDown{});
        t.step();
        input->push(engine::input::BackUp{});
        t.step();
    }

    // Each player's answer to the question on screen, through the hand-over between them.
    void answer(const std::vector<int>& row) {
        // The row holds one entry per player in turn order, 1 for Yes. The hand-over is confirmed
        // only between players, so from the second question on the caller must confirm the one
        // that precedes the first player.
        for (std::size_t p = 0; p < row.size(); ++p) {
            if (p > 0) {
                ASSERT_EQ(round().fase(), GroupRoundPlay::Fase::Relevo);
                click("GroupReadyButton");
            }
            ASSERT_EQ(round().fase(), GroupRoundPlay::Fase::Pregunta);
            click(row[p] == 1 ? "GroupYesButton" : "GroupNoButton");
        }
    }

    // The match and no-match sounds played since the last call.
    std::vector<std::string> answerSounds() {
        std::vector<std::string> names;
        for (const auto& e : audio->events()) {
            if (e.kind == engine::audio::AudioEvent::Kind::Play &&
                (e.clip == "match" || e.clip == "nomatch")) {
                names.push_back(e.clip);
            }
        }
        // Clears the whole log, not just the two sounds, so the next call reports only what was
        // played after this one.
        audio->clearEvents();
        return names;
    }

    // The text of a question of the first category, in English unless another language is given.
    std::string questionIn(std::size_t index, int language = 1) {
        const auto& questions = screens::questionsOf(game().categoriaDatos[0]);
        return party::QuestionPack::shownText(questions[index], language);
    }
};

// Drops the keys that start with "GRUPO_" and keeps the others: "GRUPO_CAT_GENERAL_PREG_ACTIVA"
// goes, "CAT_GENERAL_PREGUNTA:1_VALOR SI" stays. Comparing two such maps shows whether a group
// round touched anything of the solo game.
std::map<std::string, engine::PrefsValue, std::less<>> soloKeys(const engine::Prefs& prefs) {
    auto all = prefs.snapshot();
    std::erase_if(all, [](const auto& entry) { return entry.first.rfind("GRUPO_", 0) == 0; });
    return all;
}

TEST_F(GroupScreens, ThreePlayersFiveQuestionsThroughTheScreensAndTheSoloKeysStayAsTheyWere) {
    // The solo round has drawn its figures for the second question only.
    t->prefs().setInt("CAT_GENERAL_PREGUNTA:1_VALOR SI", 73);
    t->prefs().setInt("CAT_GENERAL_PREGUNTA:1_VALOR NO", 27);
    // Taken after the two figures above are stored, so they are among the values that must be
    // unchanged at the end.
    const auto before = soloKeys(t->prefs());
    openPick();
    ASSERT_EQ(
        panel(screens::kCategoriesPanel).getComponentsInChildren<party::GroupCategoryCard>().size(),
        game().categoriaDatos.size());
    click("GroupCategory");
    ASSERT_TRUE(panel(screens::kRoundPanel).activeSelf());
    EXPECT_FALSE(panel(screens::kCategoriesPanel).activeSelf());

    struct Expected {
        std::vector<int> answers;
        std::string group;
        std::string saidYes;
        std::string majority;
    };
    // The fraction counts the Yes answers, whichever side wins. In the last row only Ben says Yes,
    // so it is 1/3 while the majority is Ana and Chen with their No. A unanimous answer, Yes or
    // No, replaces the list of names by one sentence.
    const Expected played[5] = {
        {{1, 1, 0}, "2/3", "Said yes: Ana, Ben", "With the majority: Ana, Ben"},
        {{0, 0, 0}, "0/3", "Nobody said yes", "You all agreed!"},
        {{1, 0, 1}, "2/3", "Said yes: Ana, Chen", "With the majority: Ana, Chen"},
        {{1, 1, 1}, "3/3", "Said yes: Ana, Ben, Chen", "You all agreed!"},
        {{0, 1, 0}, "1/3", "Said yes: Ben", "With the majority: Ana, Chen"},
    };
    for (std::size_t q = 0; q < 5; ++q) {
        SCOPED_TRACE(q);
        if (q > 0) {
            click("GroupNextButton");
            // The result was seen by all; the phone goes back to the first player.
            ASSERT_EQ(round().fase(), GroupRoundPlay::Fase::Relevo);
            EXPECT_EQ(textOf(round().nombreRelevo), "Ana");
            click("GroupReadyButton");
        }
        // A search result of 0 means that the label begins with this text.
        EXPECT_EQ(textOf(round().textoPregunta).rfind("Ana, have you ever ", 0), 0u);
        answer(played[q].answers);
        ASSERT_EQ(round().fase(), GroupRoundPlay::Fase::Resultado);
        EXPECT_EQ(textOf(round().cifraGrupo), played[q].group);
        EXPECT_EQ(textOf(round().nombresSi), played[q].saidYes);
        EXPECT_EQ(textOf(round().mayoria), played[q].majority);
        EXPECT_EQ(textOf(round().preguntaResultado), questionIn(q));
        // The stored progress moves on as soon as the result shows, before Next is pressed, so
        // leaving at this point does not repeat the question.
        EXPECT_EQ(t->prefs().getInt("GRUPO_CAT_GENERAL_PREG_ACTIVA"), static_cast<int>(q + 1));
    }
    // Beside the group: the solo round's figure where it has one, the group's own draw elsewhere.
    EXPECT_TRUE(t->prefs().has("GRUPO_CAT_GENERAL_PREGUNTA:0_VALOR SI"));
    // Question 1 already has the solo figure of 73, so the group makes no draw for it. Question 0
    // has none and gets one under the group's key.
    EXPECT_FALSE(t->prefs().has("GRUPO_CAT_GENERAL_PREGUNTA:1_VALOR SI"));

    click("GroupEndButton");
    ASSERT_EQ(round().fase(), GroupRoundPlay::Fase::Resumen);
    // The share of questions in which a player was with the majority. Ana was in all five, Ben in
    // the first, second and fourth (3/5 = 60%), and Chen in all but the first (4/5 = 80%).
    const char* rates[3][2] = {{"Ana", "100,00%"}, {"Ben", "60,00%"}, {"Chen", "80,00%"}};
    // The summary has eight rows ready; only the first three are switched on for three players.
    for (std::size_t p = 0; p < 8; ++p) {
        const auto& row = round().filasResumen[p];
        EXPECT_EQ(row->activeSelf(), p < 3) << p;
        if (p < 3) {
            auto* parts = row->getComponent<party::GroupSummaryRow>();
            EXPECT_EQ(textOf(parts->nombre), rates[p][0]);
            EXPECT_EQ(textOf(parts->porcentaje), rates[p][1]);
        }
    }
    // The first, third and fifth questions are all split two to one, and the earliest of them is
    // the one named.
    EXPECT_EQ(textOf(round().preguntaDivisiva), questionIn(0));
    EXPECT_EQ(textOf(round().repartoDivisivo), "Yes 2  ·  No 1");
    EXPECT_EQ(soloKeys(t->prefs()), before);
}

TEST_F(GroupScreens, TheGameFigureIsTheSoloRoundsAndHiddenNamesKeepWhoSaidWhat) {
    t->prefs().setInt("CAT_GENERAL_PREGUNTA:0_VALOR SI", 64);
    // The fixture switched the names on; without the key the screen falls back to hiding them.
    t->prefs().remove(screens::kShowNamesKey);
    openPick();
    click("GroupCategory");
    answer({1, 1, 0});
    EXPECT_EQ(textOf(round().cifraJuego), "64%");
    EXPECT_EQ(textOf(round().cifraGrupo), "2/3");
    // With names hidden the list is left empty and the majority is told without saying who belongs
    // to it, while the group's fraction stays.
    EXPECT_EQ(textOf(round().nombresSi), "");
    EXPECT_EQ(textOf(round().mayoria), "Most of you said yes");
    EXPECT_FALSE(t->prefs().has("GRUPO_CAT_GENERAL_PREGUNTA:0_VALOR SI"));
}

TEST_F(GroupScreens, EachResultGreetsTheGroupWithTheSoloRoundsSoundForItsMajority) {
    // The game's figures: mostly Yes, mostly No, an even split, mostly Yes.
    const int yesShares[4] = {70, 20, 50, 90};
    for (int q = 0; q < 4; ++q) {
        t->prefs().setInt("CAT_GENERAL_PREGUNTA:" + std::to_string(q) + "_VALOR SI", yesShares[q]);
    }
    // Four players make a tie possible, which three could not produce.
    party::GroupPlayers::save(t->prefs(), {"Ana", "Ben", "Chen", "Dora"});
    openPick();
    click("GroupCategory");
    struct Case {
        std::vector<int> answers;
        const char* sound;
    };
    // Row q is played against yesShares[q]. In the first, three of four say Yes and 70 is mostly
    // Yes, so they match; in the second the same majority meets 20 and does not.
    const Case played[] = {
        {{1, 1, 0, 1}, "match"},   // Yes as most people
        {{1, 1, 1, 0}, "nomatch"}, // Yes where most people said No
        {{0, 0, 0, 1}, "match"},   // an even figure matches either answer, as in the solo round
        {{1, 1, 0, 0}, "nomatch"}, // a tie has no answer to match
    };
    for (std::size_t q = 0; q < std::size(played); ++q) {
        SCOPED_TRACE(q);
        if (q > 0) {
            click("GroupNextButton");
            click("GroupReadyButton");
        }
        answer(played[q].answers);
        // Only the result sounds: no answer of a single player gives its sound away.
        EXPECT_EQ(answerSounds(), (std::vector<std::string>{played[q].sound}));
    }
    // Leaving and the summary play none.
    click("GroupEndButton");
    click("GroupAnotherButton");
    EXPECT_TRUE(answerSounds().empty());
}

TEST_F(GroupScreens, WithLargerTextEachResultScrollsFromItsQuestionAndTheSummaryFitsItsPlayers) {
    auto* ui = t->services().get<engine::ui::UiSystem>();
    engine::ui::Readability larger = ui->readability();
    larger.textScale = 1.5f;
    ui->setReadability(larger);
    openPick();
    click("GroupCategory");
    answer({1, 0, 1});
    auto* scroll = round().desplazamientoResultado->getComponent<engine::ui::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    const auto view = ui->screenRect(*round().desplazamientoResultado);
    // The content is the whole result and the view is the window it is scrolled in; both are in
    // screen units, so their heights can be compared.
    const auto content = ui->screenRect(*t->find("GroupResultContent"));
    ASSERT_TRUE(view && content);
    EXPECT_GT(content->h, view->h) << "the result grows past the card and scrolls";
    // The buttons stay clear of the scrolled part.
    EXPECT_LE(view->y + view->h, ui->screenRect(*round().botonSiguiente)->y);
    // Scrolled to the bottom on purpose: the next result has to return to 1, the top, where its
    // question stands.
    scroll->setVerticalNormalizedPosition(0);
    click("GroupNextButton");
    click("GroupReadyButton");
    answer({0, 0, 1});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);

    click("GroupEndButton");
    // Laid out at once, so the rectangles read below belong to the summary that was just opened.
    ui->layout();
    // The rows of the three players, the rates before the most divisive question.
    const auto rows = ui->screenRect(*t->find("GroupRows"));
    const auto row = ui->screenRect(*round().filasResumen[0]);
    ASSERT_TRUE(rows && row);
    // With larger text the block is only as high as the rows in use, which leaves room for the
    // question below it.
    EXPECT_NEAR(rows->h, 3 * row->h, 1);
    EXPECT_LT(rows->y, ui->screenRect(*round().preguntaDivisiva)->y);
    // Back to plain text, the summary is laid out as made.
    larger.textScale = 1;
    ui->setReadability(larger);
    ui->layout();
    // At the plain scale the block keeps the height of all eight rows, 8 * 60 = 480, although
    // three are shown, and it stands after the divisive question instead of before it.
    EXPECT_NEAR(ui->screenRect(*t->find("GroupRows"))->h, 8 * 60, 1);
    EXPECT_GT(ui->screenRect(*t->find("GroupRows"))->y,
              ui->screenRect(*round().preguntaDivisiva)->y);
}

TEST_F(GroupScreens, ChineseListsTheNamesWithItsOwnComma) {
    // Changed after the scene was built, so the round has to take the language when it writes its
    // labels and not from its start-up.
    t->prefs().setInt("IDIOMA", 4);
    openPick();
    click("GroupCategory");
    answer({1, 1, 0});
    EXPECT_EQ(textOf(round().nombresSi), "说有过的：Ana、Ben");
    EXPECT_EQ(textOf(round().mayoria), "和多数人一致：Ana、Ben");
}

// A name of one long word is cut where it is asked and listed, or the whole question would
// shrink to let it fit on a line; the hand-over shows it whole.
TEST_F(GroupScreens, AVeryLongWordOfANameIsCutInTheQuestionAndTheListsOnly) {
    // The word has 28 letters and is cut to 13 and an ellipsis. The limit is per word: "Ben
    // Alexander Smith" is 19 characters long but has no long word and stays whole, as does the
    // Chinese name of 12 characters.
    const std::string longName = "WolfgangAmadeusMozartstrasse";
    party::GroupPlayers::save(t->prefs(),
                              {longName, "Ben Alexander Smith", "王小明王小明王小明王小明"});
    openPick();
    click("GroupCategory");
    EXPECT_EQ(textOf(round().textoPregunta).rfind("WolfgangAmade\u2026, have you ever ", 0), 0u)
        << textOf(round().textoPregunta);
    // One player at a time, because answer() would confirm the hand-over itself and its label
    // could not be read in between.
    answer({1});
    EXPECT_EQ(textOf(round().nombreRelevo), "Ben Alexander Smith");
    click("GroupReadyButton");
    answer({1});
    click("GroupReadyButton");
    answer({1});
    EXPECT_EQ(textOf(round().nombresSi),
              "Said yes: WolfgangAmade\u2026, Ben Alexander Smith, 王小明王小明王小明王小明");
}

TEST_F(GroupScreens, TheGroupsProgressResumesAndAFinishedCategoryStartsAgain) {
    openPick();
    click("GroupCategory");
    answer({1, 0, 0});
    click("GroupNextButton");
    click("GroupReadyButton");
    answer({0, 0, 1});
    // Leaving mid-round keeps the two complete questions.
    click("GroupEndButton");
    click("GroupAnotherButton");
    ASSERT_TRUE(panel(screens::kCategoriesPanel).activeSelf());
    const std::size_t count = screens::questionsOf(game().categoriaDatos[0]).size();
    const auto* card = t->find("GroupCategory")->getComponent<party::GroupCategoryCard>();
    // The card counts finished questions, so it says 2 where the round, which shows the number of
    // the current question, goes on with 3.
    EXPECT_EQ(textOf(card->contador), "2/" + std::to_string(count));
    click("GroupCategory");
    EXPECT_EQ(textOf(round().contador), "3/" + std::to_string(count));
    // Skips 14 characters, the length of "have you ever ", because the round puts the player's
    // name before that opening. The rest of the question must appear unchanged.
    EXPECT_NE(textOf(round().textoPregunta).find(questionIn(2).substr(14)), std::string::npos);

    // The last question's result offers only the summary; the next start is question one.
    round().OtraCategoria();
    // Progress counts from zero, so count - 1 makes the last question the next one. Its answer
    // raises the value to count, which stands for a finished category.
    t->prefs().setInt("GRUPO_CAT_GENERAL_PREG_ACTIVA", static_cast<int>(count) - 1);
    click("GroupCategory");
    answer({1, 1, 1});
    EXPECT_FALSE(round().botonSiguiente->activeSelf());
    EXPECT_EQ(t->prefs().getInt("GRUPO_CAT_GENERAL_PREG_ACTIVA"), static_cast<int>(count));
    click("GroupEndButton");
    // Only the one unanimous question since this start is summed up. The split answers given
    // before leaving the earlier round do not count, or one of them would be named here.
    EXPECT_EQ(textOf(round().preguntaDivisiva), "You agreed on every question");
    EXPECT_FALSE(round().repartoDivisivo->activeSelf());
    click("GroupAnotherButton");
    click("GroupCategory");
    // The stored progress had reached the count, so choosing the category again begins at the
    // first question instead of running past the end.
    EXPECT_EQ(textOf(round().contador), "1/" + std::to_string(count));
}

TEST_F(GroupScreens, EachPlayersQuestionIsSpokenASecondAfterItShowsAndNeverAfterItIsLeft) {
    openPick();
    click("GroupCategory");
    t.advance(1.1);
    ASSERT_EQ(speech->spoken().size(), 1u);
    EXPECT_EQ(speech->spoken()[0].text, textOf(round().textoPregunta));
    // Answered, handed over and back at once: Ben's question waits its second too.
    click("GroupYesButton");
    // Longer than the delay, but spent on the hand-over, where nothing may be read out.
    t.advance(1.5);
    EXPECT_EQ(speech->spoken().size(), 1u);
    click("GroupReadyButton");
    // Half of the delay has passed when Ben's question is left, so its speech is still pending and
    // must be dropped. The two seconds after the press would otherwise be enough for it to be
    // heard.
    t.advance(0.5);
    pressBack(); // no question complete: back to the pick
    t.advance(2);
    EXPECT_EQ(speech->spoken().size(), 1u);
    EXPECT_TRUE(panel(screens::kCategoriesPanel).activeSelf());
    EXPECT_FALSE(panel(screens::kRoundPanel).activeSelf());
}

TEST_F(GroupScreens, BackLeadsToTheNamesWhenThereAreSomeElseToTheMenu) {
    openPick();
    // The menu's back object has to be off while the pick is open, or one press could act on both
    // screens.
    ASSERT_FALSE(game().objetoAtrasJuegoActivo->activeSelf());
    pressBack();
    t.advance(1);
    EXPECT_FALSE(panel(screens::kCategoriesPanel).activeSelf());
    EXPECT_TRUE(panel(screens::kNamesPanel).activeInHierarchy());
    EXPECT_FALSE(t->find("ExitConfirm(Clone)"));

    // A scene without the names screen goes back to the menu, with its back key.
    t->destroy(panel(screens::kNamesPanel));
    t.step();
    openPick();
    // Uses the on-screen control this time, so the two ways of going back are both covered.
    click("GroupPickBack");
    t.advance(1);
    EXPECT_FALSE(panel(screens::kCategoriesPanel).activeSelf());
    EXPECT_TRUE(game().objetoJuegoInicio->activeSelf());
    EXPECT_TRUE(game().objetoAtrasJuegoActivo->activeSelf());
    EXPECT_FALSE(t->find("ExitConfirm(Clone)"));
}

TEST_F(GroupScreens, FamilyModeLeavesOutTheSameCategoriesAsTheCategoryScreen) {
    const std::size_t all = game().categoriaDatos.size();
    // Set before the restart and followed by a fresh build, because the categories are chosen
    // while the scene is put together. The number taken before serves as the reference: exactly
    // one category must be missing.
    t->prefs().setInt("FAMILY_MODE", 1);
    t.restart();
    build();
    ASSERT_EQ(game().categoriaDatos.size(), all - 1);
    openPick();
    const auto cards =
        panel(screens::kCategoriesPanel).getComponentsInChildren<party::GroupCategoryCard>();
    ASSERT_EQ(cards.size(), all - 1);
    for (const auto* card : cards) {
        EXPECT_NE(textOf(card->titulo), "Naughty");
    }
}

TEST_F(GroupScreens, ALockedCategorySaysWhereItIsUnlockedAndStaysLocked) {
    openPick();
    std::size_t locked = 0;
    // Looks for the first locked category instead of relying on a fixed position. The assertion
    // after the loop ends the test if all are unlocked, before the index is used.
    while (locked < game().categoriaDatos.size() &&
           screens::unlocked(t.engine(), game().categoriaDatos[locked])) {
        ++locked;
    }
    ASSERT_LT(locked, game().categoriaDatos.size());
    auto& pick = *panel(screens::kCategoriesPanel).getComponent<party::GroupCategoryPick>();
    // Chosen by index, without a click on its card. The notice must show, the round must stay
    // closed, and the notice must have gone by itself three seconds later.
    pick.Elige(locked);
    t.step();
    EXPECT_TRUE(pick.avisoBloqueada->activeSelf());
    EXPECT_FALSE(panel(screens::kRoundPanel).activeSelf());
    t.advance(3);
    EXPECT_FALSE(pick.avisoBloqueada->activeSelf());
}

} // namespace

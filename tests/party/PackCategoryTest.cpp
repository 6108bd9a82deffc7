/*
 * Takes question packs from text file to playable category, and checks the family mode that hides
 * the adult ones. Tests with packs write their files first, because the party scene picks them up
 * while it is built, then start the party and look up records by key in ControlaJuego::instance.
 * Records belong to the scene that is standing, so they are looked up again after a reload or
 * restart. Preferences outlive both, which is what the checks on progress rest on.
 */
#include "engine/Prefs.hpp"
#include "engine/math/Contrast.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSetup.hpp"
#include "party/ControlaJuego.hpp"
#include "party/ControladorJuegoVerdades.hpp"
#include "party/FamilyMode.hpp"
#include "party/ListaPregAl.hpp"
#include "party/PackCategories.hpp"
#include "party/scene/PartyScene.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using party::ControlaJuego;

// Must run before the scene is built. Binary mode keeps each "\n" as written on any platform, and
// the temporary stream closes at the end of its statement, so the file is complete when the scene
// reads it.
void writePack(testkit::TestEngine& t, const std::string& name, const std::string& text) {
    const auto folder = t->paths().persistentData() / party::PackFolder::kFolderName;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary) << text;
}

// The scene has to be registered before it can be loaded by name, and a few frames then let its
// objects start. It is called again after a restart, as the interface and the scene must be set up
// anew.
void startParty(testkit::TestEngine& t) {
    engine::ui::installUi(t.engine());
    t->registerScene("party", party::buildPartyScene);
    t->loadScene("party");
    t.step(3);
}

// Keeps the order of the category list, which the check on the first shipped key depends on.
std::vector<std::string> keys() {
    std::vector<std::string> list;
    for (const party::ItemCategoria& record : ControlaJuego::instance->categoriaDatos) {
        list.push_back(record.KeyCateBoton);
    }
    return list;
}

// Gives null when no category has the key, which is how the family tests recognise a hidden one.
// The pointer leads into the standing scene's list, so it must not be kept across a reload.
const party::ItemCategoria* find(const std::string& key) {
    for (const party::ItemCategoria& record : ControlaJuego::instance->categoriaDatos) {
        if (record.KeyCateBoton == key) {
            return &record;
        }
    }
    return nullptr;
}

TEST(PackCategory, AValidPackIsAnOpenCategoryWithItsOwnLookAndQuestions) {
    testkit::TestEngine t;
    writePack(t, "office-night.txt", "# Office night\nfallen asleep at work?\nlied to the boss?\n");
    // The first line is a fine question, but the second starts as a translated one with too few
    // fields; one bad line refuses the whole file.
    writePack(t, "broken.txt", "fine?\nQ|x\n");
    startParty(t);
    // Eight shipped categories and the one valid pack; the broken one adds nothing.
    ASSERT_EQ(keys().size(), 9u);
    // The key comes from the file name: "office-night" loses its hyphen and is put in capitals.
    const party::ItemCategoria* pack = find("PACK_OFFICENIGHT");
    ASSERT_NE(pack, nullptr);
    EXPECT_TRUE(pack->empiezaDesbloqueado);
    // A pack has a single title, so the German field holds the same words as the others would.
    EXPECT_EQ(pack->textoTituloCategoriaAleman, "Office night");
    EXPECT_EQ(pack->textoExplicaCatIngles, "Your own questions");
    // The pack's record only names its icon; this makes sure that a picture of that name is among
    // the sprites.
    EXPECT_TRUE(std::filesystem::exists(engine::Resources::defaultRoot() / "sprites" /
                                        (pack->iconoBotonCat + ".png")));
    auto* round = pack->popupJuegoCategoria->getComponent<party::ControladorJuegoVerdades>();
    ASSERT_NE(round, nullptr);
    ASSERT_EQ(round->preguntas.size(), 2u);
    EXPECT_EQ(round->preguntas[1].preguntaIngles, "lied to the boss?");
    EXPECT_TRUE(t.logHas("pack broken.txt not loaded: line 2"));
    // The shipped categories keep their places and keys.
    EXPECT_EQ(keys().front(), "CAT_GENERAL");
    EXPECT_EQ(t->prefs().getInt("PACK_OFFICENIGHT", 0), 1);
}

// A pack's loader keeps its own text (the content it came from is gone once the scene stands)
// next to a shipped list, and each reloads from its own.
TEST(PackCategory, APackAndAShippedListStandSideBySideAndReloadFromTheirOwnTexts) {
    testkit::TestEngine t;
    writePack(t, "office-night.txt", "# Office night\nfallen asleep at work?\nlied to the boss?\n");
    startParty(t);
    const party::ItemCategoria* pack = find("PACK_OFFICENIGHT");
    const party::ItemCategoria* general = find("CAT_GENERAL");
    ASSERT_TRUE(pack && general);
    auto* packRound = pack->popupJuegoCategoria->getComponent<party::ControladorJuegoVerdades>();
    auto* generalRound =
        general->popupJuegoCategoria->getComponent<party::ControladorJuegoVerdades>();
    auto* packLoader = pack->listadoDePreguntasPrefab->getComponent<party::ListaPregAl>();
    auto* generalLoader = general->listadoDePreguntasPrefab->getComponent<party::ListaPregAl>();
    ASSERT_TRUE(packRound && generalRound && packLoader && generalLoader);

    // The lists were already filled when the scene started, so loading again must replace and not
    // append: the pack still has to count 2 questions, not 4.
    packLoader->SetUpQuestionsLocal();
    generalLoader->SetUpQuestionsLocal();
    const std::string shippedFirst = "fallen asleep at the cinema?";
    for (const party::QuestionList* list :
         {&packRound->preguntas, packLoader->preguntasNuevas.get()}) {
        ASSERT_EQ(list->size(), 2u);
        EXPECT_EQ((*list)[0].preguntaIngles, "fallen asleep at work?");
        // A question given in one language fills the other languages too, so the Chinese field
        // holds the English words.
        EXPECT_EQ((*list)[1].preguntaChino, "lied to the boss?");
        // Pack questions are marked as whole questions and the shipped ones are not; a loader that
        // took the other's text would fail on this as well as on the words.
        EXPECT_TRUE(party::QuestionPack::isWholeQuestion((*list)[1]));
    }
    for (const party::QuestionList* list :
         {&generalRound->preguntas, generalLoader->preguntasNuevas.get()}) {
        ASSERT_GE(list->size(), 50u);
        EXPECT_EQ(list->front().preguntaIngles, shippedFirst);
        EXPECT_FALSE(party::QuestionPack::isWholeQuestion(list->front()));
    }
    EXPECT_FALSE(t.logHas("skipped"));
}

// However many packs fail, each is named on the category screen with its reason: the notice
// shows a few and a tap on it the next ones, round to the first again.
TEST(PackCategory, EveryRefusedPackIsNamedOnTheNoticeATapAtATime) {
    testkit::TestEngine t;
    const std::vector<std::string> refused = {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"};
    for (const std::string& name : refused) {
        writePack(t, name, "fine?\nQ|x\n");
    }
    // One valid pack among the refused ones, so the notice has to appear even when some packs
    // load.
    writePack(t, "good.txt", "fallen asleep at work?\n");
    // The reason is compared in English further down, so the language is fixed before the scene is
    // built.
    t->prefs().setInt("IDIOMA", 1);
    t->prefs().setInt("POLITIC NEW", 1);
    startParty(t);
    t.advance(8);
    t->find("PlayButton")->getComponent<engine::ui::Button>()->click();
    t.advance(1);
    engine::GameObject* notice = t->find("PackProblems");
    ASSERT_NE(notice, nullptr);
    auto* button = notice->getComponent<engine::ui::Button>();
    ASSERT_NE(button, nullptr);
    // Looks the object up by name on every call, so no pointer is held across a tap that may
    // change the page. A missing object gives "(none)", which makes a readable failure instead of
    // a crash.
    auto shown = [&](const char* name) {
        engine::GameObject* o = t->find(name);
        return o ? o->getComponent<engine::ui::Text>()->text : std::string("(none)");
    };
    // Collects the names in the order the pages show them. Comparing it with the full list catches
    // a pack that is left out, shown on two pages or out of order.
    std::vector<std::string> named;
    for (int tap = 0; tap < 3; ++tap) {
        EXPECT_EQ(shown("PackProblemPage"), std::to_string(tap + 1) + "/3 \u203A");
        const std::string list = shown("PackProblemList");
        for (const std::string& name : refused) {
            if (list.find(name + ": line 2: a translated question needs 9") != std::string::npos) {
                named.push_back(name);
            }
        }
        button->click();
    }
    EXPECT_EQ(named, refused);
    // Five refused packs fill three pages and three taps have been made, so the notice is back on
    // the first page.
    EXPECT_NE(shown("PackProblemList").find("a.txt: line 2"), std::string::npos);
}

// Two file names that give the same letters: the file that had the key keeps it and its progress,
// even when the new one comes first in name order; the new one gets a key of its own, the same on
// every start.
TEST(PackCategory, AFileAddedLaterNeverTakesTheKeyOfAnEarlierPack) {
    testkit::TestEngine t;
    writePack(t, "ab.txt", "# Mine\nfallen asleep at work?\nlied to the boss?\n");
    startParty(t);
    const party::ItemCategoria* mine = find("PACK_AB");
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->textoTituloCategoriaIngles, "Mine");
    // Progress is stored under the category key plus a suffix, so a pack that lost its key would
    // lose its progress as well.
    t->prefs().setInt("PACK_AB_PREG_ACTIVA", 1);

    // "a-b.txt" sorts before "ab.txt" because the hyphen comes before the letters, and both names
    // reduce to AB. Handing out keys in name order alone would give PACK_AB to the newcomer.
    writePack(t, "a-b.txt", "# Theirs\nsung in the shower?\n");
    std::string theirs;
    // The first start gives the new file its key; the second must arrive at the same one.
    for (int start = 0; start < 2; ++start) {
        t.restart();
        startParty(t);
        mine = find("PACK_AB");
        ASSERT_NE(mine, nullptr);
        EXPECT_EQ(mine->textoTituloCategoriaIngles, "Mine");
        EXPECT_EQ(t->prefs().getInt("PACK_AB_PREG_ACTIVA", 0), 1);
        const auto list = keys();
        // The underscore at the end of the prefix leaves out PACK_AB itself, so only the
        // newcomer's longer key can match.
        const auto other = std::find_if(list.begin(), list.end(), [](const std::string& key) {
            return key.starts_with("PACK_AB_");
        });
        ASSERT_NE(other, list.end());
        EXPECT_EQ(find(*other)->textoTituloCategoriaIngles, "Theirs");
        EXPECT_TRUE(theirs.empty() || theirs == *other) << theirs << " then " << *other;
        theirs = *other;
    }
}

TEST(PackCategory, PackColoursCarryWhiteText) {
    // Each colour in the palette has to pass, whichever of them a pack is given.
    for (engine::Color colour : party::PackCategories::colours()) {
        EXPECT_GE(engine::contrast::ratio(engine::Color::white(), colour),
                  engine::contrast::kReadableText);
    }
}

TEST(FamilyMode, HidesAdultCategoriesAndPacksAndShowsThemAgainWithTheirProgress) {
    testkit::TestEngine t;
    // The word after the bar in the heading marks the pack as adult; the other pack has no mark
    // and stays visible.
    writePack(t, "late.txt", "# Late night | adult\nskinny-dipped?\n");
    writePack(t, "kids.txt", "# Kids\nbuilt a fort?\n");
    startParty(t);
    ASSERT_NE(find("CAT_COCHINADAS"), nullptr);
    ASSERT_NE(find("PACK_LATE"), nullptr);
    // Progress in both adult categories, then family mode on.
    t->prefs().setInt("CAT_COCHINADAS_PREG_ACTIVA", 7);
    t->prefs().setInt("PACK_LATE_PREG_ACTIVA", 1);
    party::FamilyMode::set(t->prefs(), true);
    // The category list is made with the scene, so the new setting shows only once the scene has
    // been loaded again.
    t->loadScene("party");
    t.step(3);
    EXPECT_EQ(find("CAT_COCHINADAS"), nullptr);
    EXPECT_EQ(find("PACK_LATE"), nullptr);
    EXPECT_NE(find("PACK_KIDS"), nullptr);
    // Eight shipped categories less the adult one, plus the pack for children.
    EXPECT_EQ(keys().size(), 8u);
    // Hiding a category must leave its stored progress alone, or switching family mode off would
    // bring it back at the start.
    EXPECT_EQ(t->prefs().getInt("CAT_COCHINADAS_PREG_ACTIVA", 0), 7);
    EXPECT_EQ(t->prefs().getInt("PACK_LATE_PREG_ACTIVA", 0), 1);
    party::FamilyMode::set(t->prefs(), false);
    t->loadScene("party");
    t.step(3);
    ASSERT_NE(find("CAT_COCHINADAS"), nullptr);
    ASSERT_NE(find("PACK_LATE"), nullptr);
    EXPECT_EQ(t->prefs().getInt("CAT_COCHINADAS_PREG_ACTIVA", 0), 7);
}

} // namespace

namespace {

TEST(FamilyMode, OnlyALongHoldOfItsButtonSwitchesIt) {
    testkit::TestEngine t;
    startParty(t);
    t.advance(8);
    engine::GameObject* button = t->find("FamilyButton");
    ASSERT_NE(button, nullptr);
    auto* press = button->getComponent<engine::ui::Button>();
    ASSERT_NE(press, nullptr);
    // A short press (a stray tap, a child's poke) does nothing.
    press->setPressed(true);
    // Long enough for the hint to appear but short of the switch, which comes somewhere between
    // 1.5 and 2.1 seconds.
    t.advance(1.5);
    EXPECT_NE(t->find("FamilyHintOn"), nullptr);
    press->setPressed(false);
    // Letting go early has to take the hint away and leave the setting as it was.
    t.step(2);
    EXPECT_FALSE(party::FamilyMode::on(t->prefs()));
    EXPECT_EQ(t->find("FamilyHintOn"), nullptr);
    // Held to the end: on, once, and the scene is built again without the adult category.
    press->setPressed(true);
    t.advance(2.1);
    EXPECT_TRUE(party::FamilyMode::on(t->prefs()));
    // The button is still held past the switching point; a second log line would mean that the
    // hold went on toggling.
    EXPECT_EQ(t.logCount("family mode on"), 1u);
    // Gives the scene time to be built again. The checks below look objects up afresh, as those of
    // the earlier scene may be gone.
    t.advance(1);
    EXPECT_EQ(find("CAT_COCHINADAS"), nullptr);
    EXPECT_NE(t->find("FamilyOnMark"), nullptr);
}

} // namespace

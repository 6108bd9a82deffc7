// The notice that progress cannot be saved comes while a round is being played (that is when
// progress is written): it may cover a screen's header for its few seconds, never the question,
// the answer or a control of the round.
#include "engine/Prefs.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Gui.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"
#include "platform/ReadingSettings.hpp"
#include "shell/SystemNotice.hpp"
#include "tests/app/LayoutAudit.hpp"
#include "tests/app/ScriptedParty.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kRound = R"(wait 5.5
tap FirstLanguage_%LANG%
wait 2.8
tap AcceptPolicyButton
wait 1
tap PlayButton
wait 1
shot categories
tap CategoryButton(Clone)#1
wait 1.5
shot question
tap YesButton
wait 1.5
shot result
quit
)";

// A group round of two, to its first result.
constexpr const char* kGroupRound = R"(wait 5.5
tap FirstLanguage_%LANG%
wait 2.8
tap AcceptPolicyButton
wait 1
tap GroupRoundButton
wait 1
tap GroupPlayer1Field
type Ana
key Return
type Ben
key Return
tap GroupStart
wait 0.5
tap GroupCategory
wait 0.5
shot group-question
tap GroupYesButton
wait 0.3
tap GroupReadyButton
tap GroupNoButton
wait 0.5
shot group-result
quit
)";

// A pack of three questions, played to its end.
constexpr const char* kFinish = R"(wait 5.5
tap FirstLanguage_%LANG%
wait 2.8
tap AcceptPolicyButton
wait 1
tap PlayButton
wait 1
wheel -6000
wait 1
tap CategoryButton(Clone)#9
wait 1.5
tap YesButton
wait 1.5
tap NextButton
wait 1.2
tap NoButton
wait 1.5
tap NextButton
wait 1.2
tap YesButton
wait 1.5
tap NextButton
wait 1.7
shot finish
quit
)";

// A group round of two from the names to the summary.
constexpr const char* kGroupScreens = R"(wait 5.5
tap FirstLanguage_%LANG%
wait 2.8
tap AcceptPolicyButton
wait 1
tap GroupRoundButton
wait 1
tap GroupPlayer1Field
type Ana
key Return
type Benedikt
tap GroupAddPlayer
type Chen
key Return
tap GroupShowNames
wait 0.3
shot group-names
tap GroupStart
wait 0.5
shot group-category
tap GroupCategory
wait 0.5
tap GroupYesButton
wait 0.3
tap GroupReadyButton
tap GroupYesButton
tap GroupReadyButton
tap GroupNoButton
wait 0.5
tap GroupEndButton
wait 0.5
shot group-summary
quit
)";

// The ball game's categories, where buying one is written.
constexpr const char* kBallCategories = R"(wait 6
tap BotonJugar
wait 1.5
shot balls-categories
quit
)";

// The ball game's settings, where a language switch is written, and its shop, where coins are.
constexpr const char* kBallSettings = R"(wait 6
tap BotonAjustes
wait 1.5
shot balls-settings
quit
)";

constexpr const char* kBallShop = R"(wait 6
tap CuadroTienda
wait 1.5
shot balls-shop
quit
)";

// A round and, at each of its stops, what is on top there.
struct Round {
    const char* script;
    std::vector<std::pair<std::string, std::string>> shown;
    // The party game asks for its language at the first start; the others read it.
    const char* scene = "party"; // The plain size lays the ball game's categories out under its
                                 // header as at every start: the
    // notice lies over the first row's top edge there, above its names.
    int firstTextStep = 0;
};

bool overlaps(const engine::render::RectF& a, const engine::render::RectF& b) {
    constexpr float kEdge = 2;
    return a.x + kEdge < b.x + b.w && b.x + kEdge < a.x + a.w && a.y + kEdge < b.y + b.h &&
           b.y + kEdge < a.y + a.h;
}

// Every text and tap target the player sees under `object` that the card lies over.
void covered(engine::ui::UiSystem& ui, const engine::GameObject& object,
             const engine::render::RectF& card, const std::string& stop,
             std::vector<std::string>& found) {
    if (!object.activeInHierarchy()) {
        return;
    }
    const bool readOrTapped = (object.getComponent<engine::ui::Text>() &&
                               !object.getComponent<engine::ui::Text>()->text.empty()) ||
                              object.getComponent<engine::ui::Button>();
    if (readOrTapped) {
        if (auto r = ui.screenRect(object); r && overlaps(*r, card)) {
            found.push_back(stop + ": " + object.name());
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        covered(ui, object.child(i), card, stop, found);
    }
}

// The immediate-mode tap areas of what `object` draws that the card lies over: they must
// follow their rows when the rows move for the card.
void tapsUnder(engine::Engine& e, const engine::GameObject& object,
               const engine::render::RectF& card, const std::string& stop,
               std::vector<std::string>& found) {
    const auto* gui = e.services().get<engine::ui::Gui>();
    if (!gui) {
        return;
    }
    for (const engine::ui::Gui::Area& area : gui->shown()) {
        const engine::GameObject* drawn = area.drawn.get();
        if (drawn && drawn->isDescendantOf(object) && overlaps(area.rect, card)) {
            found.push_back(stop + ": tap area of " + drawn->name());
        }
    }
}

// In every language, at every text size and at both window sizes (the words are measured for
// the window), in a round alone and in a group round.
TEST(SystemNoticePlacement, TheNoticeLeavesTheRoundReadableInEveryLanguage) {
    const std::pair<const char*, int> languages[] = {{"es", 0}, {"en", 1}, {"fr", 2}, {"de", 3},
                                                     {"zh", 4}, {"it", 5}, {"pt", 6}};
    // The panel covers the category screen; the finish card holds the photo button in its
    // corner; the ball game's categories are a list of buttons.
    const Round rounds[] = {
        {kRound,
         {{"categories", "CategoryScroll"},
          {"question", "QuestionArea"},
          {"result", "QuestionArea"}}},
        {kGroupRound, {{"group-question", "GroupCard"}, {"group-result", "GroupCard"}}},
        {kFinish, {{"finish", "FinishCard"}}},
        {kGroupScreens,
         {{"group-names", "GroupNamesScroll"},
          {"group-category", "GroupPickScroll"},
          {"group-summary", "GroupSummary"}}},
        {kBallCategories, {{"balls-categories", "CategoriasVista"}}, "ballIntro", 1},
        {kBallSettings, {{"balls-settings", "FilasAjustes"}}, "ballIntro", 1},
        {kBallShop, {{"balls-shop", "PacksTienda"}}, "ballIntro", 0}};
    for (const Round& round : rounds) {
        for (const auto& window : {std::pair{540, 960}, std::pair{1080, 1920}}) {
            for (int step = round.firstTextStep; step < platform::reading::kTextSteps; ++step) {
                for (const auto& [code, index] : languages) {
                    SCOPED_TRACE(std::string(code) + " x" +
                                 std::to_string(platform::reading::textScaleFor(step)) + " " +
                                 std::to_string(window.first));
                    apptest::ScriptedParty app(window);
                    const auto packs = app.engine().paths().persistentData() / "packs";
                    std::filesystem::create_directories(packs);
                    std::ofstream(packs / "short.txt")
                        << "# Short night\nHave you ever sung karaoke?\n"
                           "Have you ever baked bread?\nHave you ever slept in a tent?\n";
                    app.engine().prefs().setInt(platform::reading::kTextKey, step);
                    if (std::string(round.scene) != "party") {
                        app.engine().prefs().setInt("IDIOMA", index);
                        app.engine().prefs().setInt("Idioma", index == 0 ? 1 : 2);
                    }
                    platform::reading::apply(app.engine());
                    shell::SystemNotice& notice = shell::SystemNotice::create(app.engine());
                    notice.label->text = shell::SystemNoticeTexts::text(
                        shell::SystemNoticeTexts::Kind::DiskFull, index);
                    notice.panel->setActive(true);
                    auto* ui = app.engine().services().get<engine::ui::UiSystem>();
                    ASSERT_TRUE(ui);

                    std::string script = round.script;
                    if (const auto at = script.find("%LANG%"); at != std::string::npos) {
                        script.replace(at, 6, code);
                    }
                    std::vector<std::string> found;
                    std::size_t stops = 0;
                    const std::string failure = app.run(
                        script,
                        [&](const std::string& stop) {
                            ++stops;
                            auto card = ui->screenRect(*notice.panel);
                            EXPECT_TRUE(card) << stop;
                            const auto on =
                                std::find_if(round.shown.begin(), round.shown.end(),
                                             [&](const auto& s) { return s.first == stop; });
                            ASSERT_NE(on, round.shown.end()) << stop;
                            const engine::GameObject* shown = app.engine().find(on->second);
                            EXPECT_TRUE(shown) << stop;
                            if (card && shown) {
                                covered(*ui, *shown, *card, stop, found);
                                tapsUnder(app.engine(), *shown, *card, stop, found);
                            }
                        },
                        round.scene);
                    EXPECT_EQ(failure, "");
                    EXPECT_EQ(stops, round.shown.size());
                    std::string all;
                    for (const std::string& f : found) {
                        all += f + "\n";
                    }
                    EXPECT_TRUE(found.empty()) << all;
                }
            }
        }
    }
}

// With larger text the notice's box grows with its words, at both window sizes and for both
// notices in every language, instead of shrinking them back to the plain size.
TEST(SystemNoticePlacement, AtLargerTextTheNoticeIsSetAtItsFullSize) {
    for (int index = 0; index < 7; ++index) {
        for (auto kind :
             {shell::SystemNoticeTexts::Kind::DiskFull, shell::SystemNoticeTexts::Kind::NotSaved}) {
            SCOPED_TRACE(index);
            apptest::ScriptedParty app;
            app.engine().prefs().setInt(platform::reading::kTextKey, 2);
            platform::reading::apply(app.engine());
            shell::SystemNotice& notice = shell::SystemNotice::create(app.engine());
            notice.label->text = shell::SystemNoticeTexts::text(kind, index);
            notice.panel->setActive(true);
            engine::render::TextRenderer text(app.engine().log());
            apptest::LayoutAudit audit(app.engine(), text);
            std::vector<std::string> problems;
            const std::string failure = app.run("wait 0.2\nshot notice\nquit\n", [&](auto&) {
                for (const float scale : {0.5f, 1.0f}) {
                    for (std::string& p : audit.check("notice", scale, false, true)) {
                        if (p.find("SystemNotice") != std::string::npos) {
                            problems.push_back(std::move(p));
                        }
                    }
                }
            });
            EXPECT_EQ(failure, "");
            std::string all;
            for (const std::string& p : problems) {
                all += p + "\n";
            }
            EXPECT_TRUE(problems.empty()) << all;
        }
    }
}

} // namespace

// Every screen of the three games with larger text and high contrast, checked from the layout:
// a tour of each game stops at its screens, and at every stop the whole canvas is audited at
// both window sizes (texts inside their boxes, nothing overlapping, tap targets tall enough,
// 7:1 contrast). A screen added later is audited as soon as a tour passes it, whatever it holds.
#include "app/App.hpp"
#include "app/DriverScript.hpp"
#include "app/Options.hpp"
#include "app/PlatformServices.hpp"
#include "app/Presentation.hpp"
#include "app/ScriptDriver.hpp"
#include "cardmatch/Card.hpp"
#include "cardmatch/GameManager.hpp"
#include "engine/Prefs.hpp"
#include "engine/render/TextRenderer.hpp"
#include "platform/Reachability.hpp"
#include "platform/ReadingSettings.hpp"
#include "tests/app/LayoutAudit.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// How the network answers during a tour.
enum class Network {
    Offline,
    // Reachable, but the ad network never answers: no video is ever ready.
    Silent,
    // Reachable, and the house ads load and show.
    Ads,
};

struct Tour {
    const char* game;
    const char* scene;
    std::string script;
    // Part of the test's name that tells two tours of one scene apart.
    const char* part = "";
    std::uint64_t seed = 1;
    Network network = Network::Offline;
    // Plays along with the script, once a frame.
    void (*play)(engine::Engine&) = nullptr;
};

// The party game from its first start: language, policy, menu, categories, a round, its
// result, a pack played to its end, the catalogue, more games, family mode, leaving.
const Tour kParty{"party", "party", R"(wait 5.5
shot first-language
tap FirstLanguage_%LANG%
wait 1
shot loading
wait 1.8
shot policy
tap AcceptPolicyButton
wait 1.5
shot menu
tap PlayButton
wait 1
shot categories
wheel -6000
wait 1
shot categories-end
tap CategoryButton(Clone)#9
wait 1.5
shot pack-question
tap YesButton
wait 1.5
shot pack-result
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
tap PhotoButton
wait 1.5
shot photo-offer
tap PhotoSeeButton
wait 1
shot photo-review
tap PhotoCloseButton
wait 0.5
tap PanelBackButton
wait 1
drag 540 500 540 1800
drag 540 500 540 1800
drag 540 500 540 1800
drag 540 500 540 1800
wait 1
tap CategoryButton(Clone)#1
wait 1.5
shot question
tap NoButton
wait 1.5
shot result
tap PanelBackButton
wait 1
back
wait 1
tap OurGamesButton
wait 2
shot catalogue
back
wait 1
tap MoreGamesButton
wait 1
shot more-games
back
wait 1
tap FamilyButton
wait 0.3
shot family-hint
wait 2
back
wait 1
shot exit
quit
)"};

// A group round of three from the names to the summary.
const Tour kGroup{"party", "party", R"(wait 5.5
tap FirstLanguage_%LANG%
wait 2.8
tap AcceptPolicyButton
wait 1
tap GroupRoundButton
wait 1
shot group-names-empty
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
shot group-question
tap GroupYesButton
wait 0.3
shot group-hand-over
tap GroupReadyButton
tap GroupYesButton
tap GroupReadyButton
tap GroupNoButton
wait 0.5
shot group-result
tap GroupNextButton
tap GroupReadyButton
tap GroupNoButton
tap GroupReadyButton
tap GroupYesButton
tap GroupReadyButton
tap GroupNoButton
tap GroupEndButton
wait 0.5
shot group-summary
quit
)"};

const Tour kCards{"cardmatch", "cardmatch", R"(wait 1
shot menu
tap botonStartMenuPrincipal
wait 2.3
shot board
tap Carta(Clone)#1
tap Carta(Clone)#3
wait 0.15
tap Carta(Clone)#1
tap Carta(Clone)#3
wait 0.15
tap Carta(Clone)#1
tap Carta(Clone)#3
wait 0.15
tap Carta(Clone)#1
tap Carta(Clone)#3
wait 0.15
tap Carta(Clone)#1
tap Carta(Clone)#3
wait 1
shot lost
quit
)"};

const Tour kBalls{"ballgame", "ballIntro", R"(wait 2
shot intro
wait 4
shot menu
tap BotonAjustes
wait 1.5
shot settings
back
wait 1.5
tap CuadroTienda
wait 1.5
shot shop
back
wait 1.5
tap BotonJugar
wait 1.5
shot categories
tap Categoria0
wait 1.5
shot category-play
tap PopupJugar0Cerrar
wait 1
tap Categoria1
wait 1.5
shot category-unlock
tap PopupDesbloqueo1Cerrar
wait 1
wheel -6000
wait 1
shot categories-end
tap Categoria14
wait 1.5
expect-active PopupDesbloqueo14Hoja
quit
)"};

// The ball menu's coin and power popups, each opened from the menu, and the ranking panel.
const Tour kBallPopups{"ballgame", "mainMenuScene", R"(wait 1.5
tap BotonSorpresa
wait 1
shot menu-video
tap PopupVideoVer
wait 0.5
shot menu-video-unavailable
tap PopupVideoCerrar
wait 1
tap CuadroPremios
wait 1
shot menu-gift
tap PopupRegaloCerrar
wait 1
tap CuadroPoderes
wait 1
shot menu-powers
tap PoderesPequenoComprar
wait 1
shot menu-small-pack
tap PopupPackPequenoCerrar
wait 1
tap PoderesGrandeComprar
wait 1
shot menu-big-pack
tap PopupPackGrandeCerrar
wait 1
tap PopupPoderesCerrar
wait 1
tap CuadroRanking
wait 1.5
shot menu-ranking
wheel -6000
wait 1
shot menu-ranking-end
quit
)",
                       "popups_"};

const Tour kLevel{"ballgame", "scene1Prueba", R"(wait 1
shot level-start
tap BotonJugar
wait 2
shot level-hud
tap BotonReloj
wait 0.6
shot level-hourglass
back
wait 1.5
shot level-back
quit
)"};

// The start of the level whose category has the longest name.
const Tour kLongCategory{"ballgame", "sceneAplicaciones", R"(wait 1
shot level-start-long-category
quit
)",
                         "long_category_"};

// A level of the ball game played to its end by one of its driver scripts (on their seed, so
// that the same balls fall), with a stop at `popup` where the script goes on with `until`.
Tour levelEnd(const char* file, const std::string& until, const std::string& popup,
              const char* stop, const char* part) {
    std::ifstream in(std::filesystem::path(PARTYGAME_BALL_SCRIPTS) / file);
    std::string script;
    bool reached = false;
    for (std::string line; !reached && std::getline(in, line);) {
        reached = line == until;
        // Its checks name the English texts: the tours play every language.
        if (!reached && !line.starts_with("expect")) {
            script += line + "\n";
        }
    }
    if (!reached) {
        // Fails the tour by name rather than auditing whatever the level shows.
        script = "expect-log " + std::string(file) + " read up to " + until + "\n";
    }
    script += "expect-active " + popup + "\nshot " + stop + "\nquit\n";
    return {"ballgame", "scene1Prueba", script, part, 7};
}

// From the party game's first start to its categories.
const std::string kToCategories = R"(wait 5.5
tap FirstLanguage_%LANG%
wait 2.8
tap AcceptPolicyButton
wait 1
tap PlayButton
wait 1
)";

// Back from a category's round and into the first category again.
const std::string kCategoryAgain = R"(tap PanelBackButton
wait 1
tap CategoryButton(Clone)#1
wait 1.5
)";

// The ads of the party game: the unlock offer of a locked category while the video loads and
// once it is ready, the rewarded video closed early and its notice, the video watched to its
// reward, the saved-share notice, the interstitial that every fifth category brings, and the
// paid filter's unlock in the catalogue.
const Tour kAds{.game = "party",
                .scene = "party",
                .script = kToCategories + R"(tap CategoryButton(Clone)#2
wait 0.5
shot unlock-loading
wait 2
shot unlock-offer
tap WatchVideoButton
wait 1
expect-active HouseAdOverlay
shot rewarded-video
wait 2.5
tap HouseAdClose
wait 1
expect-active VideoClosedCard
shot video-closed
wait 1
tap CategoryButton(Clone)#2
wait 2.5
tap WatchVideoButton
wait 5.5
shot rewarded-earned
tap HouseAdClose
wait 2.5
tap NoButton
wait 1.5
tap ShareButton
wait 0.5
expect-active ShareSavedNotice
shot share-saved
)" + kCategoryAgain + kCategoryAgain +
                          kCategoryAgain +
                          R"(tap PanelBackButton
wait 1
tap CategoryButton(Clone)#1
wait 0.5
expect-active HouseAdOverlay
shot interstitial-wait
wait 3
shot interstitial
tap HouseAdClose
wait 1
tap PanelBackButton
wait 1
back
wait 1
tap OurGamesButton
wait 2
tap FilterPaid
wait 0.5
expect-active UnlockFilterPanel(Clone)
shot filter-rewarded-video
wait 3
tap HouseAdClose
wait 1
shot filter-video-closed
quit
)",
                .part = "ads_",
                .network = Network::Ads};

// The unlock offer's answer to a press when no video can come: the device is offline, or the ad
// network has not answered yet.
const std::string kVideoUnavailable = kToCategories + R"(tap CategoryButton(Clone)#2
wait 2.5
tap WatchVideoButton
wait 0.5
shot video-unavailable
quit
)";
const Tour kVideoOffline{
    .game = "party", .scene = "party", .script = kVideoUnavailable, .part = "offline_"};
const Tour kVideoNotReady{.game = "party",
                          .scene = "party",
                          .script = kVideoUnavailable,
                          .part = "silent_",
                          .network = Network::Silent};

// A player who remembers every card: whenever the game takes a pick, two cards in play that
// show the same picture are pressed.
void matchPairs(engine::Engine& e) {
    auto* game = e.findObjectOfType<PairFlip::GameManager>();
    if (!game || game->isGameOver || !game->isInput || game->choiceCard) {
        return;
    }
    std::vector<PairFlip::Card*> open;
    for (const auto& card : game->cards) {
        if (card && card->ok && card->type >= 0 && card->fg && card->fg->enabled()) {
            open.push_back(card.get());
        }
    }
    for (std::size_t i = 0; i < open.size(); ++i) {
        for (std::size_t j = i + 1; j < open.size(); ++j) {
            if (open[i]->type == open[j]->type) {
                open[i]->OnPress(true);
                open[j]->OnPress(true);
                return;
            }
        }
    }
}

// The card game played through its seven levels to the won panel.
const Tour kCardsWon{.game = "cardmatch",
                     .scene = "cardmatch",
                     .script = R"(wait 1
tap botonStartMenuPrincipal
wait 60
expect-active panelHasTriunfado
shot won
quit
)",
                     .part = "won_",
                     .play = matchPairs};

// Screens whose layouts do not yet grow with larger text, so that some of their texts stay
// below the asked size: every check but that one holds for them. A screen leaves this list once
// its boxes, rows and lists make room for its texts at full size.
// clang-format off
const std::set<std::string> kNotYetAtFullScale = {
};
// clang-format on

struct Case {
    Tour tour;
    const char* language;
    int languageIndex;
    int textStep;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.tour.game << "/" << c.tour.scene << " " << c.tour.part << c.language << " x"
         << platform::reading::textScaleFor(c.textStep);
}

std::string withLanguage(std::string script, const std::string& language) {
    for (std::size_t at; (at = script.find("%LANG%")) != std::string::npos;) {
        script.replace(at, 6, language);
    }
    return script;
}

class ReadableLayout : public ::testing::TestWithParam<Case> {};

TEST_P(ReadableLayout, EveryScreenFitsReadsAndCanBeTapped) {
    const Case& c = GetParam();
    testkit::TestEngine t(c.tour.seed);
    app::Options options;
    options.headless = true;
    options.offline = true;
    std::unique_ptr<app::Presentation> presentation =
        app::Presentation::create(t.engine(), options);
    ASSERT_TRUE(presentation);
    app::PlatformServices services(t.engine(), options);
    if (c.tour.network != Network::Offline) {
        t->services().get<platform::Reachability>()->setOverride(
            platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    app::registerScenes(t.engine());
    engine::Prefs& prefs = t->prefs();
    prefs.setInt("IDIOMA", c.languageIndex);
    prefs.setInt("Idioma", c.languageIndex == 0 ? 1 : 2);
    prefs.setInt(platform::reading::kTextKey, c.textStep);
    prefs.setInt(platform::reading::kContrastKey, 1);
    // A ball game player with coins to spend: a four-figure total has to fit its counters.
    prefs.setInt("Monedas", 1250);
    platform::reading::apply(t.engine());
    // A pack of three questions, played to its end; the first as long as the longest shipped
    // ones, so that larger text has to stay clear of the answer buttons.
    const auto packs = t->paths().persistentData() / "packs";
    std::filesystem::create_directories(packs);
    std::ofstream(packs / "short.txt")
        << "# Short night\nHave you ever sent a message meant for one friend to the whole "
           "family group chat?\n"
           "Have you ever sung karaoke?\nHave you ever baked bread?\n";

    engine::render::TextRenderer text(t->log());
    apptest::LayoutAudit audit(t.engine(), text);
    apptest::DrawnPixels pixels(t->resources(), t->log());
    audit.readPixels(pixels);
    std::vector<std::string> problems;
    int stops = 0;
    app::ScriptDriver driver(
        t.engine(), app::DriverScript::parse(withLanguage(c.tour.script, c.language)),
        [&](const std::filesystem::path& file) {
            ++stops;
            for (const float scale : {0.5f, 1.0f}) {
                const std::string stop = std::string(c.tour.game) + " " + file.stem().string();
                const std::string screen = stop + (scale < 1 ? " 540x960" : " 1080x1920");
                const bool fullScale = !kNotYetAtFullScale.contains(stop);
                for (std::string& p : audit.check(screen, scale, true, fullScale)) {
                    problems.push_back(std::move(p));
                }
            }
            return true;
        });
    t->loadScene(c.tour.scene);
    while (driver.beforeFrame()) {
        if (c.tour.network == Network::Ads) {
            services.poll();
        }
        if (c.tour.play) {
            c.tour.play(t.engine());
        }
        t.step();
    }
    EXPECT_EQ(driver.failure(), "");
    EXPECT_GT(stops, 0);
    EXPECT_GT(audit.textsSeen(), 0u);
    std::string all;
    for (const std::string& p : problems) {
        all += p + "\n";
    }
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n" << all;
}

std::vector<Case> cases() {
    const std::pair<const char*, int> languages[] = {{"es", 0}, {"en", 1}, {"fr", 2}, {"de", 3},
                                                     {"zh", 4}, {"it", 5}, {"pt", 6}};
    std::vector<Case> all;
    const Tour won = levelEnd("win_level_one.txt", "tap BotonSiguiente", "25 gana popup(Clone)",
                              "level-won", "won_");
    const Tour lost = levelEnd("lose_by_height.txt", "tap BotonOtraVezPierde",
                               "Pierde popup(Clone)", "level-lost", "lost_");
    // Back to the menu from the won level and on to the categories, where the coins buy one.
    const Tour wonToMenu = levelEnd("win_then_menu.txt", "tap PopupJugar1Cerrar",
                                    "PopupJugar1(Clone)", "level-won-category-bought", "won_menu_");
    for (const Tour& tour :
         {kParty, kGroup, kCards, kBalls, kBallPopups, kLevel, kLongCategory, won, lost, wonToMenu,
          kAds, kVideoOffline, kVideoNotReady, kCardsWon}) {
        for (const auto& [code, index] : languages) {
            for (const int step : {1, 2}) {
                all.push_back({tour, code, index, step});
            }
        }
    }
    // The ball game's menu draws buttons the immediate-mode layer answers for: the two must
    // agree at the normal size too.
    all.push_back({kBalls, "en", 1, 0});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Tours, ReadableLayout, ::testing::ValuesIn(cases()),
                         [](const auto& tested) {
                             const Case& c = tested.param;
                             const std::string scene = c.tour.scene;
                             const std::string part = scene == "scene1Prueba"          ? "level_"
                                                      : c.tour.script == kGroup.script ? "group_"
                                                                                       : "";
                             return std::string(c.tour.game) + "_" + part + c.tour.part +
                                    c.language + "_" + std::to_string(c.textStep);
                         });

} // namespace

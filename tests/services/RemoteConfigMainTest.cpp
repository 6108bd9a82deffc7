/*
 * Drives RemoteConfigMain with a scripted client, so that each outcome of the dependency check,
 * the fetch and the activation can be set and the requests read back in order. A test scripts the
 * fake, creates the holder with the values a scene would give it, then steps frames and looks at
 * fields, log and prefs. Applied values end with updateValues set, even when fetch or activation
 * fail, whereas a failed dependency check leaves fallback values and the flag unset. After
 * restart() the fake is a new one, so it has to be scripted again.
 */
#include "services/RemoteConfigMain.hpp"

#include "engine/Prefs.hpp"
#include "platform/FakeRemoteConfigClient.hpp"
#include "platform/Settings.hpp"
#include "services/AdmobZorvik.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

using platform::DependencyStatus;
using platform::FakeRemoteConfigClient;
using platform::TaskStatus;
using services::RemoteConfigMain;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class RemoteConfigMainTest : public testkit::EngineTest {
protected:
    // Kept beside the registered service so that tests can script its answers and read its
    // requests.
    std::shared_ptr<FakeRemoteConfigClient> fake;

    RemoteConfigMainTest() { withClient(); }

    void withClient() {
        fake = std::make_shared<FakeRemoteConfigClient>();
        engine().services().set<platform::RemoteConfigClient>(fake);
    }
    // The app's next run on the same folders.
    void restart() {
        // The engine restarts first, so that the new client is registered with the restarted
        // engine.
        t.restart();
        withClient();
    }

    // What configure sets stands for values stored in the scene: it runs inside the build scope,
    // before any frame. No tag is set here, unlike in the HTTP tests.
    RemoteConfigMain& holder(const std::function<void(RemoteConfigMain&)>& configure = {}) {
        engine::Engine::BuildScope scene(engine());
        engine::GameObject& object = engine().createObject("RemoteConfig");
        auto& created = object.addComponent<RemoteConfigMain>();
        if (configure) {
            configure(created);
        }
        return created;
    }
    // Frames as the app runs them: the client is polled before each.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            fake->poll();
            t.step();
        }
    }
    std::string shipped(const char* name) { return engine().resources().text(name).value_or(""); }
};

TEST_F(RemoteConfigMainTest, FieldsAreRegisteredAsDefaultsInKeyOrderThenFetchedAndActivated) {
    // The three integers differ from each other, so a value registered under the wrong key is
    // noticed.
    holder([](RemoteConfigMain& h) {
        h.GamesData = "games";
        h.interstitial_remaining = 4;
        h.publi_conectar_mandos = 3;
        h.publicidad_test = 1;
        h.test = "t";
    });
    frames(10);
    EXPECT_THAT(fake->requests,
                ElementsAre("checkAndFixDependencies", "setDefaults", "fetch", "activate"));
    // The holder itself passes zero; the hourly throttling seen in the HTTP tests comes from the
    // client's settings.
    EXPECT_EQ(fake->cacheExpiration, std::chrono::milliseconds(0));
    std::vector<std::string> keys;
    for (const auto& [key, value] : fake->registeredDefaults) {
        keys.push_back(key);
    }
    EXPECT_THAT(keys,
                ElementsAre("p_Cochinadas", "p_General", "p_MalaPersona", "p_Manias", "p_Miedos",
                            "p_Salud", "p_Tiesos", "p_Vacaciones", "cross_promotion", "GamesData",
                            "interstitial_remaining", "publi_conectar_mandos", "publicidad_test",
                            "test", "TextDisclaimerEng", "TextDisclaimerSpain", "urlActualizacion",
                            "version"));
    // Indexes follow the key order above: 1 is p_General, 9 is GamesData and 10 to 12 are the
    // integers. std::get throws on another alternative, so these lines check the stored type as
    // well as the value.
    const auto& d = fake->registeredDefaults;
    // The question lists are registered as shared texts, not copies.
    EXPECT_EQ(std::get<engine::SharedText>(d[1].second), shipped("TXTs/01_TEM_GEN"));
    EXPECT_EQ(std::get<std::string>(d[9].second), "games");
    EXPECT_EQ(std::get<std::int64_t>(d[10].second), 4);
    EXPECT_EQ(std::get<std::int64_t>(d[11].second), 3);
    EXPECT_EQ(std::get<std::int64_t>(d[12].second), 1);
}

TEST_F(RemoteConfigMainTest, StringDefaultsAreTheShippedContentUnlessTheSceneSetsThem) {
    // One field set by the scene among unset ones shows that the choice between scene and shipped
    // content is made field by field. No frame is stepped, so the defaults are in place before the
    // routine runs.
    auto& h = holder([](RemoteConfigMain& r) { r.p_Miedos = "scene"; });
    EXPECT_EQ(h.p_General, shipped("TXTs/01_TEM_GEN"));
    EXPECT_EQ(h.p_Cochinadas, shipped("TXTs/02_COCHINADAS"));
    EXPECT_EQ(h.p_MalaPersona, shipped("TXTs/03_MALA_PER"));
    EXPECT_EQ(h.p_Manias, shipped("TXTs/04_MANIAS"));
    EXPECT_EQ(h.p_Miedos, "scene");
    EXPECT_EQ(h.p_Salud, shipped("TXTs/06_SALUD_DIETAS"));
    EXPECT_EQ(h.p_Tiesos, shipped("TXTs/07_TIESOS"));
    EXPECT_EQ(h.p_Vacaciones, shipped("TXTs/08_VACAS"));
    // shipped() gives an empty string for an absent resource, and two empty strings would pass the
    // comparisons above.
    EXPECT_FALSE(h.p_General.empty());
    EXPECT_EQ(h.urlActualizacion, platform::Settings{}.storeUrl);
    EXPECT_EQ(h.version, PARTYGAME_VERSION);
    // The helper gave the object no tag, so the component sets it.
    EXPECT_EQ(engine().findWithTag("REMOTE_CONFIG"), &h.gameObject());

    // The shipped catalogue is one the consumer reads in full.
    nlohmann::json catalogue = nlohmann::json::parse(h.moreGames, nullptr, false);
    // With exceptions turned off, text that cannot be parsed yields a discarded value, which is
    // not an object and stops the test here.
    ASSERT_TRUE(catalogue.is_object());
    ASSERT_TRUE(catalogue["crossItems"].is_array());
    EXPECT_GE(catalogue["crossItems"].size(), 3u);
    for (const auto& entry : catalogue["crossItems"]) {
        for (const char* member : {"game", "urlIcon", "urlPlayStore"}) {
            // The kind is tested first because get<std::string>() throws on anything but a string.
            EXPECT_TRUE(entry[member].is_string() && !entry[member].get<std::string>().empty())
                << member;
        }
    }
}

TEST_F(RemoteConfigMainTest, RemoteIntegersAreTruncatedTowardZeroAndKeptWithin32Bits) {
    constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
    // A null warning means that the log must not mention the key at all.
    struct Case {
        const char* delivered;
        std::int32_t read;
        const char* warning;
    };
    // Truncation comes before the range check: 2147483647.9 becomes 2147483647 and passes
    // silently, while 2147483648 is one too many and is clamped with a warning. Text that is no
    // number, "nan" included, leaves the default.
    const Case cases[] = {
        {"7.9", 7, nullptr},
        {"-2.5", -2, nullptr},
        {"-0.9", 0, nullptr},
        {"2147483647.9", kMost, nullptr},
        {"-2147483648.7", kLeast, nullptr},
        {"2147483648", kMost, "is beyond 32 bits; 2147483647 is used"},
        {"1e12", kMost, "is beyond 32 bits"},
        {"-1e12", kLeast, "is beyond 32 bits; -2147483648 is used"},
        {"1e999", kMost, "is beyond 32 bits"},
        {"many", 12, "is not a number (many); it stays 12"},
        {"nan", 12, "is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delivered);
        restart();
        fake->serviceValues = {{"interstitial_remaining", c.delivered}};
        // None of the numeric cases ends at 12, so a 12 afterwards can only be the default that
        // was kept.
        auto& h = holder([](RemoteConfigMain& r) { r.interstitial_remaining = 12; });
        frames(10);
        ASSERT_TRUE(h.updateValues);
        EXPECT_EQ(h.interstitial_remaining, c.read);
        if (c.warning) {
            EXPECT_TRUE(t.logHas(c.warning));
        } else {
            EXPECT_FALSE(t.logHas("interstitial_remaining"));
        }
    }
}

TEST_F(RemoteConfigMainTest, DeliveredValuesReachEveryFieldAndUpdateValuesComesLast) {
    // Three polls for each request keep the fetch and the activation open for several frames,
    // during which the loop below watches a field.
    fake->fetchRequest.polls = 3;
    fake->activateRequest.polls = 3;
    fake->serviceValues = {{"p_General", "1|a|b|DOS|c|d|e|f|g\nbroken record"},
                           {"cross_promotion", R"({"crossItems":[{"game":"Remote"}]})"},
                           {"interstitial_remaining", "9"},
                           {"publicidad_test", "1"},
                           {"TextDisclaimerEng", "remote"},
                           {"urlActualizacion", "https://store.example/remote"},
                           {"version", "2.0"}};
    auto& h = holder();
    int framesWithoutValues = 0;
    // The limit of 30 ends the loop if the flag never comes; the assertion after it then fails.
    for (int i = 0; i < 30 && !h.updateValues; ++i) {
        EXPECT_EQ(h.interstitial_remaining, 5) << "no field changes before updateValues";
        ++framesWithoutValues;
        frames(1);
    }
    ASSERT_TRUE(h.updateValues);
    // Two requests of three polls each take six frames, and the steps around them take more.
    EXPECT_GT(framesWithoutValues, 6);
    // The second line is no valid record, yet it stays: the holder stores the list without parsing
    // it.
    EXPECT_EQ(h.p_General, "1|a|b|DOS|c|d|e|f|g\nbroken record") << "held as delivered";
    EXPECT_EQ(h.p_Cochinadas, shipped("TXTs/02_COCHINADAS")) << "not delivered: the default";
    EXPECT_EQ(h.moreGames, R"({"crossItems":[{"game":"Remote"}]})");
    EXPECT_EQ(h.interstitial_remaining, 9);
    EXPECT_EQ(h.publicidad_test, 1);
    EXPECT_EQ(h.TextDisclaimerEng, "remote");
    EXPECT_EQ(h.urlActualizacion, "https://store.example/remote");
    EXPECT_EQ(h.version, "2.0");
    EXPECT_EQ(h.versionRemote, "2.0");
    EXPECT_EQ(h.versionApp, PARTYGAME_VERSION);
    // Zero is the status of a check that found everything available.
    EXPECT_EQ(h.dependencyStatus, 0);
    EXPECT_EQ(fake->unfinishedRequests(), 0u);
}

TEST_F(RemoteConfigMainTest, AFetchOrActivationThatFailsStillEndsWithTheDefaultsApplied) {
    // Both requests get the same outcome, so the delivered 9 never becomes active. The routine
    // still goes on to read the keys, and what it reads then are the registered defaults: 5 from
    // the component and 2 from the scene.
    for (TaskStatus outcome : {TaskStatus::Faulted, TaskStatus::Cancelled}) {
        restart();
        fake->serviceValues = {{"interstitial_remaining", "9"}};
        fake->fetchRequest.outcome = outcome;
        fake->activateRequest.outcome = outcome;
        auto& h = holder([](RemoteConfigMain& r) { r.publi_conectar_mandos = 2; });
        frames(10);
        EXPECT_TRUE(h.updateValues);
        EXPECT_EQ(h.interstitial_remaining, 5);
        EXPECT_EQ(h.publi_conectar_mandos, 2);
        EXPECT_EQ(h.p_General, shipped("TXTs/01_TEM_GEN"));
    }
}

TEST_F(RemoteConfigMainTest, ACrossPromotionListThatIsNotAJsonObjectLeavesTheListInUse) {
    // An array is valid JSON but is refused like the broken texts, because only an object is
    // accepted.
    for (const char* delivered : {"{\"crossItems\": [", "[1, 2]", "", "not json"}) {
        SCOPED_TRACE(delivered);
        restart();
        fake->serviceValues = {{"cross_promotion", delivered}, {"interstitial_remaining", "8"}};
        auto& h = holder();
        // Read before any frame, so this is the shipped catalogue that has to survive.
        const std::string before = h.moreGames;
        frames(10);
        ASSERT_TRUE(h.updateValues);
        EXPECT_EQ(h.moreGames, before);
        EXPECT_EQ(h.interstitial_remaining, 8) << "the other keys are still read";
        EXPECT_TRUE(t.logHas(
            "the delivered \"cross_promotion\" is not a JSON object; the list in use is kept"));
    }
}

TEST_F(RemoteConfigMainTest, AStoreAddressThatIsNoAddressLeavesTheOneInUse) {
    // Each address breaks one rule: a script scheme, a line break, a file scheme, a space, and a
    // length of 3022 characters.
    const std::string refused[] = {"javascript:alert(1)", "https://store.example/a\r\nX: y",
                                   "file:///etc/passwd", "https://store.example/a b",
                                   "https://store.example/" + std::string(3000, 'a')};
    for (const std::string& delivered : refused) {
        // Cut to 40 characters so that the long address does not fill the failure message.
        SCOPED_TRACE(delivered.substr(0, 40));
        restart();
        fake->serviceValues = {{"urlActualizacion", delivered}, {"interstitial_remaining", "8"}};
        auto& h = holder();
        const std::string before = h.urlActualizacion;
        frames(10);
        ASSERT_TRUE(h.updateValues);
        EXPECT_EQ(h.urlActualizacion, before);
        EXPECT_EQ(h.interstitial_remaining, 8) << "the other keys are still read";
        EXPECT_TRUE(t.logHas("the delivered \"urlActualizacion\" is not a web or store address"));
    }
    // The counterpart to the refusals: a market address is accepted, though its scheme is not a
    // web one.
    restart();
    fake->serviceValues = {{"urlActualizacion", "market://details?id=com.example.game"}};
    auto& h = holder();
    frames(10);
    EXPECT_EQ(h.urlActualizacion, "market://details?id=com.example.game");
}

TEST_F(RemoteConfigMainTest, TheStoreVersionIsTheOneOfTheFirstRunThatAppliedValues) {
    fake->serviceValues = {{"version", "1.0"}};
    holder();
    frames(10);
    EXPECT_EQ(engine().prefs().getString("VERSION_TIENDA"), "1.0");

    // Prefs survive the restart, so the stored version is already there when the second run
    // applies its own. versionRemote follows the delivery, the stored entry does not.
    restart();
    fake->serviceValues = {{"version", "2.0"}};
    auto& h = holder();
    frames(10);
    EXPECT_EQ(h.versionRemote, "2.0");
    EXPECT_EQ(engine().prefs().getString("VERSION_TIENDA"), "1.0");
}

TEST_F(RemoteConfigMainTest, AFailedDependencyCheckLeavesTheFallbackValuesForTheRun) {
    // The outcome is how the check's task ended, the answer what it returned. A task that faulted
    // or was cancelled has no usable answer, so Available is ignored there and the status becomes
    // 7, UnavailableOther.
    struct Case {
        TaskStatus outcome;
        DependencyStatus answer;
        std::int32_t status;
        const char* errorLine;
        const char* taskLine;
    };
    // The first case shows that the completion line speaks of the task, not of its answer: it is
    // logged although a dependency is missing.
    const Case cases[] = {
        {TaskStatus::Completed, DependencyStatus::UnavailableMissing, 3,
         "Could not resolve all remote configuration dependencies: UnavailableMissing",
         "Fetch completed successfully!"},
        {TaskStatus::Faulted, DependencyStatus::Available, 7,
         "Could not resolve all remote configuration dependencies: UnavailableOther",
         "Fetch encountered an error."},
        {TaskStatus::Cancelled, DependencyStatus::Available, 7,
         "Could not resolve all remote configuration dependencies: UnavailableOther",
         "Fetch canceled."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errorLine);
        restart();
        auto settings = std::make_shared<platform::Settings>();
        // Differs from both the scene's address and the built-in one, so the check below tells
        // which source the fallback uses.
        settings->storeUrl = "https://store.example/fallback";
        engine().services().set(settings);
        fake->dependencyCheck.outcome = c.outcome;
        fake->dependencyStatus = c.answer;
        fake->serviceValues = {{"interstitial_remaining", "9"}};
        auto& h = holder([](RemoteConfigMain& r) {
            r.interstitial_remaining = 12;
            r.publicidad_test = 1;
            r.version = "scene";
            r.urlActualizacion = "https://store.example/scene";
            r.GamesData = "scene";
        });
        // Thirty frames leave ample room for a fetch to show itself if one were started after the
        // failed check.
        frames(30);
        EXPECT_EQ(h.dependencyStatus, c.status);
        // The fallback overwrites even what the scene had set: 12 becomes 5 and 1 becomes 0, and
        // the version and address are replaced too. GamesData has no fallback and keeps its scene
        // value.
        EXPECT_EQ(h.interstitial_remaining, 5);
        EXPECT_EQ(h.publicidad_test, 0);
        EXPECT_EQ(h.version, PARTYGAME_VERSION);
        EXPECT_EQ(h.urlActualizacion, "https://store.example/fallback");
        EXPECT_EQ(h.GamesData, "scene");
        EXPECT_FALSE(h.updateValues);
        // The run stops at the check: no defaults are registered, so nothing can be fetched or
        // activated later.
        EXPECT_THAT(fake->requests, ElementsAre("checkAndFixDependencies"));
        EXPECT_FALSE(engine().prefs().has("VERSION_TIENDA"));
        ASSERT_TRUE(t.logHas(c.errorLine));
        EXPECT_TRUE(t.logHas(c.taskLine));
        // The assertion above guarantees a match, so the iterator can be dereferenced.
        auto error = std::find_if(engine().log().lines().begin(), engine().log().lines().end(),
                                  [&](const engine::LogLine& l) { return l.text == c.errorLine; });
        EXPECT_EQ(error->level, engine::LogLevel::Error);
    }
}

TEST_F(RemoteConfigMainTest, WithoutAClientTheHolderActsAsOnAFailedCheck) {
    // The fixture still holds the fake, so frames() can go on polling it although the engine no
    // longer knows it.
    engine().services().remove<platform::RemoteConfigClient>();
    auto& h = holder([](RemoteConfigMain& r) { r.interstitial_remaining = 12; });
    frames(10);
    EXPECT_TRUE(t.logHas("no remote configuration client"));
    EXPECT_TRUE(
        t.logHas("Could not resolve all remote configuration dependencies: UnavailableOther"));
    EXPECT_EQ(h.dependencyStatus, 7);
    EXPECT_EQ(h.interstitial_remaining, 5);
    EXPECT_EQ(h.urlActualizacion, platform::Settings{}.storeUrl);
    EXPECT_FALSE(h.updateValues);
}

TEST_F(RemoteConfigMainTest, TheLastFetchIsReportedWhenTheCheckAnswersBeforeThisRunFetches) {
    using platform::FetchFailureReason;
    using platform::LastFetchStatus;
    // This is 16000 seconds into a UTC day, which gives the 04:26:40 in the expected line; the
    // throttle ends one hour later, at 05:26:40.
    const auto when = platform::WallClock::time_point(std::chrono::seconds(1798000000));
    struct Case {
        LastFetchStatus status;
        FetchFailureReason reason;
        std::string line;
    };
    // An empty line means that no report is expected: nothing was fetched yet, or the failure
    // carries no reason.
    const Case cases[] = {
        {LastFetchStatus::Success, FetchFailureReason::None,
         "Remote data loaded and ready (last fetch time 2026-12-23 04:26:40 UTC)."},
        {LastFetchStatus::Failure, FetchFailureReason::Throttled,
         "Fetch throttled until 2026-12-23 05:26:40 UTC"},
        {LastFetchStatus::Failure, FetchFailureReason::Error, "Fetch failed for unknown reason"},
        {LastFetchStatus::Failure, FetchFailureReason::None, ""},
        {LastFetchStatus::Pending, FetchFailureReason::None, "Latest Fetch call still pending."},
        {LastFetchStatus::NoFetchYet, FetchFailureReason::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        restart();
        fake->lastFetch = {c.status, c.reason, when, when + std::chrono::hours(1)};
        // Each line with the requests made by the time it was written.
        std::vector<std::pair<std::string, std::vector<std::string>>> seen;
        // The request list is copied at each line, so it can be told later which requests had been
        // made when that line was written.
        engine().log().setListener(
            [&](const engine::LogLine& line) { seen.emplace_back(line.text, fake->requests); });
        holder();
        frames(10);
        // Removed before the next pass, since the listener refers to a local of this one.
        engine().log().setListener(nullptr);
        // The first such line belongs to the dependency check, not to the fetch, as the requests
        // recorded with the line after it show.
        auto done = std::find_if(seen.begin(), seen.end(), [](const auto& entry) {
            return entry.first == "Fetch completed successfully!";
        });
        ASSERT_NE(done, seen.end());
        std::vector<std::string> reports;
        // Gathers reports of each kind from the whole run, so a second report or one of the wrong
        // kind fails the comparison below.
        for (const auto& [text, requests] : seen) {
            for (const char* kind :
                 {"Remote data loaded", "Fetch throttled", "Fetch failed for", "still pending"}) {
                if (text.find(kind) != std::string::npos) {
                    reports.push_back(text);
                }
            }
        }
        if (c.line.empty()) {
            EXPECT_THAT(reports, ::testing::IsEmpty());
            continue;
        }
        EXPECT_THAT(reports, ElementsAre(c.line));
        ASSERT_NE(done + 1, seen.end());
        // The report has to follow the check's completion line directly. Any later and the status
        // would describe this run's fetch instead of the previous one.
        EXPECT_EQ(done[1].first, c.line);
        EXPECT_THAT(done[1].second, ElementsAre("checkAndFixDependencies", "setDefaults"))
            << "written before this run's fetch";
    }
}

TEST_F(RemoteConfigMainTest, AHolderOfALaterSceneGivesWayToTheFirst) {
    engine().registerScene("one", [this](engine::Engine&) {
        holder([](RemoteConfigMain& r) { r.GamesData = "first"; });
    });
    // The values differ from the first scene's, so any that leaked into the surviving holder would
    // show.
    engine().registerScene("two", [this](engine::Engine&) {
        holder([](RemoteConfigMain& r) {
            r.GamesData = "second";
            r.interstitial_remaining = 99;
        });
    });
    engine().loadScene("one");
    frames(10);
    // The first holder outlives the change of scene, which is why this pointer is still used after
    // the second load.
    RemoteConfigMain* first = RemoteConfigMain::instance.get();
    ASSERT_TRUE(first && first->updateValues);
    engine().loadScene("two");
    frames(10);
    EXPECT_EQ(RemoteConfigMain::instance.get(), first);
    EXPECT_EQ(first->GamesData, "first");
    EXPECT_EQ(first->interstitial_remaining, 5);
    EXPECT_EQ(engine().findObjectsOfType<RemoteConfigMain>().size(), 1u);
    // One check in all means that the second holder gave way before starting its own routine.
    EXPECT_EQ(std::count(fake->requests.begin(), fake->requests.end(), "checkAndFixDependencies"),
              1);
}

TEST_F(RemoteConfigMainTest, TheAdManagerIsTakenByItsTagWhenTheKeysAreApplied) {
    engine::GameObject& ads = engine().createObject("admob zorvik");
    // The tag is what the holder looks for. The manager exists before the holder does, yet the
    // reference stays empty until the keys are applied.
    ads.setTag("ADMOB_ZORVIK");
    auto& manager = ads.addComponent<services::AdmobZorvik>();
    auto& h = holder();
    EXPECT_FALSE(h.admobGame);
    frames(10);
    EXPECT_EQ(h.admobGame.get(), &manager);
}

TEST_F(RemoteConfigMainTest, DisplayDataLogsTheTitleAndCanBeCalledByName) {
    // This key is not among the registered defaults, so the title can only come from the delivery.
    fake->serviceValues = {{"main_title_name", "Yo nunca"}};
    auto& h = holder();
    frames(10);
    // A call by name is queued even with a delay of 0, so it takes one more frame to run.
    h.invoke("DisplayData", 0);
    frames(1);
    EXPECT_TRUE(t.logHas("main_title_name: Yo nunca"));
}

} // namespace

/*
 * Runs RemoteConfigMain on a real HTTP client against a loopback server and checks the holder's
 * values, the log and the requests that arrive. A test sets the settings, the offline flag and the
 * served reply first, because run() builds the client from them, registers it, creates the holder
 * and steps frames until updateValues is set. A second run on the same engine folders goes through
 * nextRun(), which is how ETags, throttling and cached values are reached, while fresh() starts on
 * a new engine.
 */
#include "engine/Prefs.hpp"
#include "platform/HttpRemoteConfigClient.hpp"
#include "services/RemoteConfigMain.hpp"
#include "tests/platform/LoopbackServer.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;
using platform::HttpRemoteConfigClient;
using services::RemoteConfigMain;
using testkit::Reply;
using testkit::reply;

// The value of cross_promotion is JSON text inside a JSON string, so its quotes are escaped here
// and the holder gets them unescaped. The text ends in a quote and two braces, which the broken
// JSON case below cuts off.
const std::string kDelivered = R"({"values": {
    "p_General": "1|ES|EN|DOS|FR|DE|ZH|IT|PT",
    "cross_promotion": "{\"crossItems\":[{\"game\":\"Remote Game\"}]}",
    "interstitial_remaining": 9,
    "publicidad_test": 1,
    "urlActualizacion": "https://store.example/remote",
    "version": "2.0"}})";

// The game on a real client against a server on 127.0.0.1: frames stepped as the app steps them,
// the client polled before each.
class RemoteConfigHttpTest : public ::testing::Test {
protected:
    // Declared first and so destroyed last: the server outlives the client and the engine.
    testkit::LoopbackServer server;
    std::unique_ptr<testkit::TestEngine> t = std::make_unique<testkit::TestEngine>();
    platform::Settings settings;
    bool offline = false;
    std::shared_ptr<HttpRemoteConfigClient> client;

    // The holder belongs to an object of the current engine, so the pointer must not be used once
    // fresh() has replaced that engine.
    struct Run {
        RemoteConfigMain* holder = nullptr;
        int framesWhileFetching = 0;
    };

    // Half a second keeps the silent server case short, and an interval of 0 lets a second run
    // fetch again at once.
    RemoteConfigHttpTest() {
        settings.remoteConfigUrl = server.url();
        settings.remoteConfigTimeoutSeconds = 0.5;
        settings.remoteConfigMinimumIntervalSeconds = 0;
    }

    engine::Engine& engine() { return t->engine(); }

    Run run() {
        // Settings and the offline flag count as they stand at this call; later changes need
        // another run().
        client = std::make_shared<HttpRemoteConfigClient>(
            settings, engine().paths().temporaryCache() / "remote-config", engine().log(), offline);
        engine().services().set<platform::RemoteConfigClient>(client);
        Run result;
        {
            // The inner block closes the build scope before the first frame is stepped.
            engine::Engine::BuildScope scene(engine());
            engine::GameObject& object = engine().createObject("RemoteConfig");
            object.setTag("REMOTE_CONFIG");
            result.holder = &object.addComponent<RemoteConfigMain>();
        }
        // A routine that never ends fails the expectation below after ten seconds instead of
        // hanging the test program.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!result.holder->updateValues && std::chrono::steady_clock::now() < deadline) {
            client->poll();
            t->step();
            if (client->info().lastFetchStatus == platform::LastFetchStatus::Pending) {
                ++result.framesWhileFetching;
            }
            // Frames take real time this way: a half-second timeout spans far more than the 20
            // frames asked of the silent server, without a busy loop.
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(result.holder->updateValues) << "the routine ran to its end";
        return result;
    }
    void nextRun() {
        // The fixture lets go of its reference first, so it does not keep the old client past the
        // restart.
        client.reset();
        t->restart();
    }
    void fresh() {
        client.reset();
        // The new engine is built before the old one is destroyed.
        t = std::make_unique<testkit::TestEngine>();
    }
    std::string shipped(const char* name) { return engine().resources().text(name).value_or(""); }

    // Samples a question list, the catalogue, numbers, the address and the version, so a document
    // applied in part shows up: kDelivered would leave 9 where 5 is expected.
    void expectDefaults(const RemoteConfigMain& h) {
        EXPECT_EQ(h.p_General, shipped("TXTs/01_TEM_GEN"));
        EXPECT_EQ(h.moreGames, shipped("content/cross_promotion"));
        EXPECT_EQ(h.interstitial_remaining, 5);
        EXPECT_EQ(h.publicidad_test, 0);
        EXPECT_EQ(h.urlActualizacion, platform::Settings{}.storeUrl);
        EXPECT_EQ(h.version, PARTYGAME_VERSION);
    }
};

TEST_F(RemoteConfigHttpTest, FetchedValuesReachTheHolder) {
    server.serve(reply(kDelivered));
    Run r = run();
    const RemoteConfigMain& h = *r.holder;
    EXPECT_EQ(h.p_General, "1|ES|EN|DOS|FR|DE|ZH|IT|PT");
    EXPECT_EQ(h.p_Cochinadas, shipped("TXTs/02_COCHINADAS")) << "left out: the default";
    EXPECT_EQ(h.moreGames, R"({"crossItems":[{"game":"Remote Game"}]})");
    EXPECT_EQ(h.interstitial_remaining, 9);
    EXPECT_EQ(h.publicidad_test, 1);
    EXPECT_EQ(h.urlActualizacion, "https://store.example/remote");
    EXPECT_EQ(h.version, "2.0");
    EXPECT_EQ(engine().prefs().getString("VERSION_TIENDA"), "2.0");
    EXPECT_TRUE(t->logHas("Fetch completed successfully!"));
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(RemoteConfigHttpTest, TheSampleDocumentIsAppliedWhole) {
    const auto sample = engine().resources().text("remote-config.sample.json");
    ASSERT_TRUE(sample);
    // The test server compresses the document on the fly, which takes it a while.
    settings.remoteConfigTimeoutSeconds = 20;
    server.serve(reply(*sample));
    Run r = run();
    // The default is the same text, so it is the log line below that tells the fetched document
    // was used.
    EXPECT_EQ(r.holder->p_Vacaciones, shipped("TXTs/08_VACAS"));
    // The 19 are the eight question lists, the catalogue, three numbers and seven other texts that
    // RemoteConfigSampleTest looks for.
    EXPECT_TRUE(t->logHas("remote configuration: fetched 19 values"));
}

TEST_F(RemoteConfigHttpTest, WhenTheFetchGoesWrongTheDefaultsStandAndFramesGoOn) {
    int closedPort = 0;
    {
        // This server lives only to obtain a port number; once the block ends it no longer listens
        // there.
        testkit::LoopbackServer gone;
        closedPort = gone.port();
    }
    // Well-formed JSON whose padding alone equals the size limit, so the whole exceeds it. Its 9
    // would reach the holder if the limit were not applied.
    const std::string oversized = R"({"values": {"interstitial_remaining": 9, "p_General": ")" +
                                  std::string(settings.remoteConfigMaxBytes, 'x') + "\"}}";
    struct Case {
        const char* name;
        Reply reply;
        bool closed = false;
        bool slow = false;
    };
    // Broken JSON leaves the string "2.0 unclosed. With one value of the wrong kind the sound 9
    // beside it is dropped too, since a document is taken whole or not at all.
    const Case cases[] = {
        {"server error", reply(kDelivered).withStatus(500)},
        {"silent server", reply(kDelivered).as(Reply::Mode::Hang), false, true},
        {"truncated body", reply(kDelivered).as(Reply::Mode::Truncated)},
        {"oversized body", reply(oversized)},
        {"oversized body without a length", reply(oversized).as(Reply::Mode::Chunked)},
        {"broken JSON", reply(kDelivered.substr(0, kDelivered.size() - 3))},
        {"one value of the wrong kind",
         reply(R"({"values": {"interstitial_remaining": 9, "version": ["2.0"]}})")},
        {"304 without a copy held", reply("").withStatus(304).withETag("\"v1\"")},
        {"closed port", reply(kDelivered), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // The settings outlive fresh(), so the address is set again for each case.
        settings.remoteConfigUrl =
            c.closed ? "http://127.0.0.1:" + std::to_string(closedPort) + "/config.json"
                     : server.url();
        server.serve(c.reply);
        Run r = run();
        expectDefaults(*r.holder);
        EXPECT_TRUE(t->logHas("the fetch failed ("));
        if (c.slow) {
            EXPECT_GT(r.framesWhileFetching, 20) << "frames kept coming while the server hung";
        }
    }
}

TEST_F(RemoteConfigHttpTest, A304KeepsTheValuesFetchedBefore) {
    server.serve(reply(kDelivered).withETag("\"v1\""));
    run();
    nextRun();
    Run second = run();
    // The server lists the tag each request carried: none on the first run, the stored ETag on the
    // second.
    EXPECT_THAT(server.requests(), ::testing::ElementsAre("", "\"v1\""));
    EXPECT_EQ(second.holder->interstitial_remaining, 9);
    EXPECT_EQ(second.holder->version, "2.0");
}

TEST_F(RemoteConfigHttpTest, AFetchWithinTheIntervalIsThrottledAndTheCachedValuesServe) {
    settings.remoteConfigMinimumIntervalSeconds = 3600;
    server.serve(reply(kDelivered));
    run();
    // Taken as a value now, because nextRun() drops the client.
    const platform::ConfigInfo first = client->info();

    nextRun();
    Run second = run();
    EXPECT_TRUE(t->logHas("Remote data loaded and ready (last fetch time " +
                          platform::formatUtc(first.fetchTime) + ")."));
    const platform::ConfigInfo info = client->info();
    EXPECT_EQ(info.lastFetchStatus, platform::LastFetchStatus::Failure);
    EXPECT_EQ(info.lastFetchFailureReason, platform::FetchFailureReason::Throttled);
    EXPECT_EQ(info.throttledEndTime, first.fetchTime + 3600s);
    EXPECT_EQ(second.holder->interstitial_remaining, 9) << "the values activated last run";
    // The count is still that of the first run: the throttled fetch sent nothing.
    EXPECT_EQ(server.requests().size(), 1u);

    nextRun();
    run();
    // A run reports the fetch before its own, so the throttling met in the second run is logged in
    // the third.
    EXPECT_TRUE(t->logHas("Fetch throttled until " + platform::formatUtc(info.throttledEndTime)));
}

TEST_F(RemoteConfigHttpTest, OfflineTheFetchFailsAtOnceWithoutARequest) {
    offline = true;
    // The server would deliver if asked, so the empty request list shows that the client itself
    // held back.
    server.serve(reply(kDelivered));
    Run r = run();
    expectDefaults(*r.holder);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(r.framesWhileFetching, 0);
}

} // namespace

/*
 * Exercises the remote config client from request to active values, with a loopback server, a
 * temporary cache folder and a clock that the tests move by hand. A fetch only stores a document;
 * activate() puts it in use, so the getters change in two steps. Tasks are driven by poll(), which
 * wait() calls until they finish. Calling start() again builds a new client on the same cache
 * folder and so plays the next run of the game. Moving `now` past the 3600-second interval is what
 * lets a further request through after the service has answered.
 */
#include "platform/HttpRemoteConfigClient.hpp"

#include "engine/Log.hpp"
#include "tests/platform/LoopbackServer.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <dlfcn.h>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;
using platform::FetchFailureReason;
using platform::HttpRemoteConfigClient;
using platform::LastFetchStatus;
using platform::Task;
using platform::WallClock;
using ::testing::ElementsAre;
using testkit::Reply;
using testkit::reply;

const std::string kGood = R"({"values": {"a": "good", "n": 7.9}})";
const std::string kNewer = R"({"values": {"a": "newer", "n": 1}})";

class HttpRemoteConfigClientTest : public ::testing::Test {
protected:
    testkit::LoopbackServer server;
    testkit::TempFolder cache;
    engine::Log log;
    platform::Settings settings;
    // Any fixed moment will do, but it lies far enough from the epoch for a test to go back a
    // whole year.
    WallClock::time_point now = WallClock::time_point(std::chrono::hours(500000));
    // Declared last and so destroyed first, while the server, the cache folder, the log and the
    // clock it uses still exist.
    std::unique_ptr<HttpRemoteConfigClient> client;

    HttpRemoteConfigClientTest() {
        log.setEcho(false);
        log.setCapture(true);
        settings.remoteConfigUrl = server.url();
        // Half a second ends a hanging request long before the server's own five seconds and the
        // ten-second bound in wait().
        settings.remoteConfigTimeoutSeconds = 0.5;
        settings.remoteConfigMinimumIntervalSeconds = 3600;
        settings.remoteConfigMaxBytes = 4096;
    }

    HttpRemoteConfigClient& start(bool offline = false) {
        // The old client must be gone before the new one opens the same cache folder; assigning
        // alone would build the new one first.
        client.reset();
        // The clock reads `now` at each call, so a test can move time under a running client.
        client = std::make_unique<HttpRemoteConfigClient>(settings, cache.path(), log, offline,
                                                          [this] { return now; });
        wait(client->checkAndFixDependencies());
        return *client;
    }

    // Polls as the frame would until the request has finished (bounded).
    template <class T>
    Task<T> wait(Task<T> task) {
        // The bound uses the real steady clock, since `now` moves only when a test changes it and
        // would never reach a deadline.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!task.finished() && std::chrono::steady_clock::now() < deadline) {
            client->poll();
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(task.finished());
        return task;
    }
    // Zero accepts no earlier values as recent enough, so a fetch either makes a request or is
    // throttled.
    Task<> fetch(std::chrono::milliseconds expiration = 0ms) {
        return wait(client->fetch(expiration));
    }
    bool activate() { return wait(client->activate()).result(); }

    // A first run that fetched and activated kGood, an hour and a bit ago.
    void fetchedAndActivated(const Reply& answer = reply(kGood)) {
        start();
        server.serve(answer);
        // ASSERT macros return from the function they are in, which is why this helper must be
        // void.
        ASSERT_TRUE(fetch().isCompleted());
        ASSERT_TRUE(activate());
        now += 3601s;
    }
};

TEST_F(HttpRemoteConfigClientTest, FetchedValuesBecomeActiveOnlyOnActivation) {
    start();
    client->setDefaults({{"a", std::string("default")}, {"n", std::int64_t{5}}});
    server.serve(reply(kGood));
    Task<> fetched = fetch();
    EXPECT_TRUE(fetched.isCompleted());
    // The fetch has completed, yet the default stays in use until activate().
    EXPECT_EQ(client->getString("a"), "default");
    EXPECT_TRUE(activate());
    EXPECT_EQ(client->getString("a"), "good");
    EXPECT_EQ(client->getDouble("n"), 7.9);
    EXPECT_EQ(client->info().lastFetchStatus, LastFetchStatus::Success);
    // Exact equality works because the clock stands still during the fetch.
    EXPECT_EQ(client->info().fetchTime, now);
    EXPECT_FALSE(activate()) << "nothing new to activate";
}

TEST_F(HttpRemoteConfigClientTest, AFailedFetchLeavesTheValuesInUseWhole) {
    fetchedAndActivated();
    // Valid JSON of just over 5000 bytes, so the 4096-byte limit is the only thing that can refuse
    // it.
    const std::string big = R"({"values": {"a": ")" + std::string(5000, 'x') + "\"}}";
    struct Case {
        const char* name;
        Reply reply;
    };
    // In the "one bad value" case "a" is fine and only "n" is an array; "a" must still not become
    // "newer", as a document counts whole or not at all. The 304 case fails because kGood was
    // served without an ETag, so the client asked no conditional question that a 304 could answer.
    const Case cases[] = {
        {"server error", reply(kNewer).withStatus(500)},
        {"broken JSON", reply(R"({"values": {"a": "newer", "n": )")},
        {"one bad value", reply(R"({"values": {"a": "newer", "n": [1]}})")},
        {"truncated body", reply(kNewer).as(Reply::Mode::Truncated)},
        {"oversized body", reply(big)},
        {"oversized chunked body", reply(big).as(Reply::Mode::Chunked)},
        {"304 to a request without an ETag", reply("").withStatus(304)},
        {"silent server", reply(kNewer).as(Reply::Mode::Hang)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A failed answer such as the 500 starts a throttle period too. Without this step the next
        // case would end as Throttled and never reach its own reply.
        now += 3601s;
        server.serve(c.reply);
        EXPECT_TRUE(fetch().isFaulted());
        EXPECT_EQ(client->info().lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_EQ(client->info().lastFetchFailureReason, FetchFailureReason::Error);
        // A failed fetch leaves nothing waiting to be activated.
        EXPECT_FALSE(activate());
        EXPECT_EQ(client->getString("a"), "good");
        EXPECT_EQ(client->getDouble("n"), 7.9);
    }
    EXPECT_TRUE(
        log.contains("the fetch failed (the document is refused whole: the value of \"n\""));
    EXPECT_TRUE(log.contains("the fetch failed (the server answered 500)"));
}

TEST_F(HttpRemoteConfigClientTest, OfflineOrWithoutAnAddressEveryFetchFailsWithoutARequest) {
    // A good document is ready, so a request made by mistake would succeed and be noticed.
    server.serve(reply(kGood));
    start(true);
    EXPECT_TRUE(fetch().isFaulted());
    EXPECT_TRUE(log.contains("offline, no request is made"));
    settings.remoteConfigUrl.clear();
    start();
    EXPECT_TRUE(fetch().isFaulted());
    EXPECT_TRUE(log.contains("no address is set"));
    EXPECT_EQ(client->info().lastFetchFailureReason, FetchFailureReason::Error);
    EXPECT_TRUE(server.requests().empty());
    // Both are how the game was set, not faults: nothing for a warning.
    for (const engine::LogLine& line : log.lines()) {
        EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
    }
}

// RTLD_NOLOAD only asks whether the library is already in the process; without it the question
// itself would load libcurl.
bool libcurlLoaded() {
    return dlopen(platform::HttpFetcher::defaultSoname().c_str(), RTLD_NOLOAD | RTLD_LAZY) !=
           nullptr;
}

TEST_F(HttpRemoteConfigClientTest, AnOfflineRunNeverLoadsLibcurl) {
    // Loaded libraries belong to the whole process, so the test can say something only if nothing
    // before it made a request.
    if (libcurlLoaded()) {
        GTEST_SKIP() << "an earlier test in this process loaded libcurl";
    }
    server.serve(reply(kGood));
    start(true);
    EXPECT_TRUE(fetch().isFaulted());
    EXPECT_FALSE(libcurlLoaded());
    // The online half shows that the check above can tell the difference: the same fetch now does
    // load the library.
    start(false);
    EXPECT_TRUE(fetch().isCompleted());
    EXPECT_TRUE(libcurlLoaded());
    EXPECT_TRUE(log.contains(" loaded from " + platform::HttpFetcher::defaultSoname()));
}

TEST_F(HttpRemoteConfigClientTest, AFetchWithinTheIntervalIsThrottledUntilItsEnd) {
    start();
    server.serve(reply(kGood));
    const WallClock::time_point first = now;
    ASSERT_TRUE(fetch().isCompleted());
    now += 600s;
    EXPECT_TRUE(fetch().isFaulted());
    EXPECT_EQ(client->info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(client->info().lastFetchFailureReason, FetchFailureReason::Throttled);
    // The period counts from the first fetch. The refused one at 600 seconds neither extends it
    // nor reaches the server.
    EXPECT_EQ(client->info().throttledEndTime, first + 3600s);
    EXPECT_EQ(server.requests().size(), 1u);
    // The end itself is already free: at exactly 3600 seconds the fetch goes through.
    now = first + 3600s;
    EXPECT_TRUE(fetch().isCompleted());
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(HttpRemoteConfigClientTest, OnlyAnswersOfTheServiceStartAThrottlePeriod) {
    start();
    // A 503 is a failure but still an answer of the service, so a second fetch at the same moment
    // is throttled.
    server.serve(reply("").withStatus(503));
    EXPECT_TRUE(fetch().isFaulted());
    EXPECT_EQ(wait(client->fetch(0ms)).isFaulted(), true);
    EXPECT_EQ(client->info().lastFetchFailureReason, FetchFailureReason::Throttled);

    int closedPort = 0;
    {
        testkit::LoopbackServer gone;
        closedPort = gone.port();
    }
    settings.remoteConfigUrl = "http://127.0.0.1:" + std::to_string(closedPort) + "/config.json";
    // A separate folder is needed because the throttle is kept in the cache and would otherwise
    // carry over to the new client.
    testkit::TempFolder otherCache;
    client = std::make_unique<HttpRemoteConfigClient>(settings, otherCache.path(), log, false,
                                                      [this] { return now; });
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(fetch().isFaulted());
        EXPECT_EQ(client->info().lastFetchFailureReason, FetchFailureReason::Error)
            << "no network is no reason to wait before the next try";
    }
}

TEST_F(HttpRemoteConfigClientTest, AClockSetBackDoesNotThrottleForever) {
    start();
    server.serve(reply(kGood));
    ASSERT_TRUE(fetch().isCompleted());
    // The last fetch now lies a year in the future. Counting the interval from it would block
    // fetching for a year and an hour.
    now -= std::chrono::hours(24 * 365);
    EXPECT_TRUE(fetch().isCompleted());
}

TEST_F(HttpRemoteConfigClientTest, ActiveValuesAndTheLastFetchOutliveTheRun) {
    // Taken before the helper runs, because the helper moves the clock after its fetch.
    const WallClock::time_point first = now;
    fetchedAndActivated();
    start();
    EXPECT_EQ(client->getString("a"), "good") << "active without a fetch";
    EXPECT_EQ(client->info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(client->info().fetchTime, first);

    server.serve(reply(kNewer));
    ASSERT_TRUE(fetch().isCompleted());
    // This restart falls between fetch and activation: the new document must survive in the cache
    // without coming into use by itself.
    start();
    EXPECT_EQ(client->getString("a"), "good") << "fetched last run, not yet activated";
    EXPECT_TRUE(activate());
    EXPECT_EQ(client->getString("a"), "newer");
}

TEST_F(HttpRemoteConfigClientTest, AThrottleOfTheLastRunStillHolds) {
    start();
    server.serve(reply(kGood));
    ASSERT_TRUE(fetch().isCompleted());
    // 60 seconds is well inside the hour, so only the stored time of the last fetch can cause the
    // refusal in the new client.
    now += 60s;
    start();
    EXPECT_TRUE(fetch().isFaulted());
    EXPECT_EQ(client->info().lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(HttpRemoteConfigClientTest, AnUnchangedDocumentAnswers304ToItsETag) {
    fetchedAndActivated(reply(kGood).withETag("\"v1\""));
    // The ETag has to come from the cache as well, since the client that received it is gone.
    start();
    EXPECT_TRUE(fetch().isCompleted());
    EXPECT_THAT(server.requests(), ElementsAre("", "\"v1\""));
    EXPECT_TRUE(log.contains("the document has not changed since"));
    // A 304 counts as a successful fetch and renews the fetch time, but it brings nothing new to
    // activate.
    EXPECT_FALSE(activate());
    EXPECT_EQ(client->getString("a"), "good");
    EXPECT_EQ(client->info().fetchTime, now);
}

TEST_F(HttpRemoteConfigClientTest, UnreadableCacheFilesAreIgnoredWithALineEach) {
    // Opening a file for writing does not create its folder. The three files must be in place
    // before start(), as the client reads them then.
    std::filesystem::create_directories(cache.path());
    std::ofstream(cache.path() / "fetched.json") << "garbage";
    std::ofstream(cache.path() / "active.json") << R"({"values": [1]})";
    std::ofstream(cache.path() / "last-fetch.json") << "[]";
    start();
    client->setDefaults({{"a", std::string("default")}});
    EXPECT_EQ(log.count("is ignored"), 3u);
    EXPECT_EQ(client->getString("a"), "default");
    // With the record of the last fetch ignored there is no throttle either, so the fetch below
    // goes out at once.
    EXPECT_EQ(client->info().lastFetchStatus, LastFetchStatus::NoFetchYet);
    server.serve(reply(kGood));
    EXPECT_TRUE(fetch().isCompleted());
}

TEST_F(HttpRemoteConfigClientTest, RecentValuesSpareARequestWhenTheCallerAllowsIt) {
    start();
    server.serve(reply(kGood));
    ASSERT_TRUE(fetch().isCompleted());
    now += 10s;
    // The values are 10 seconds old and the caller accepts an hour, so the fetch completes from
    // what is held. With 0ms it would be throttled here.
    EXPECT_TRUE(fetch(1h).isCompleted());
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(HttpRemoteConfigClientTest, FetchesAskedWhileOneRunsShareItsAnswer) {
    start();
    server.serve(reply(kGood));
    // Both are asked before any poll(), so the second finds the first still running.
    Task<> one = client->fetch(0ms);
    Task<> two = client->fetch(0ms);
    // wait() takes its task by value; copies share one state, which is why `one` and `two` show
    // the result afterwards.
    wait(one);
    wait(two);
    EXPECT_TRUE(one.isCompleted());
    EXPECT_TRUE(two.isCompleted());
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(HttpRemoteConfigClientTest, AClientGoesAwayCleanlyWhileAFetchHangs) {
    settings.remoteConfigTimeoutSeconds = 30;
    start();
    server.serve(reply(kGood).as(Reply::Mode::Hang));
    Task<> hanging = client->fetch(0ms);
    // A few polls give the request time to reach the server, so that the client is destroyed in
    // the middle of it.
    for (int i = 0; i < 20; ++i) {
        client->poll();
        std::this_thread::sleep_for(1ms);
    }
    client.reset();
    // The abandoned task is neither completed nor faulted, and it can still be asked after its
    // client is gone.
    EXPECT_FALSE(hanging.finished());
}

TEST_F(HttpRemoteConfigClientTest, ACacheFolderThatCannotBeMadeOnlySaysSo) {
    // A plain file stands where a parent folder would be needed, so "sub" cannot be created
    // whatever the user's rights.
    std::ofstream(cache.path() / "file") << "in the way";
    client = std::make_unique<HttpRemoteConfigClient>(settings, cache.path() / "file" / "sub", log);
    Task<platform::DependencyStatus> check = wait(client->checkAndFixDependencies());
    // The cache is optional: without it the client is still available and keeps fetched values in
    // memory.
    EXPECT_EQ(check.result(), platform::DependencyStatus::Available);
    EXPECT_TRUE(log.contains("fetched values last only for this run"));
    server.serve(reply(kGood));
    EXPECT_TRUE(fetch().isCompleted());
    EXPECT_TRUE(activate());
    EXPECT_EQ(client->getString("a"), "good");
}

} // namespace

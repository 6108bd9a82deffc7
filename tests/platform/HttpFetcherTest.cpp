/*
 * Runs real transfers against an HTTP server inside the test process. A test sets the reply with
 * serve(), fetches, then checks both the response and the request headers the server recorded. The
 * flag `answered` separates a complete HTTP reply, whatever its status, from a transfer that
 * failed or was refused; in the second case `error` holds the reason. The last tests cover what
 * must not reach the network at all, or must not go where the environment or a redirect points.
 */
#include "platform/HttpFetcher.hpp"

#include "tests/platform/LoopbackServer.hpp"

#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using platform::HttpFetcher;
using platform::HttpRequest;
using platform::HttpResponse;
using ::testing::HasSubstr;
using testkit::Reply;
using testkit::reply;

// The short timeout keeps the hanging case quick: the server holds such an answer for up to five
// seconds, so 400 ms always runs out first. The 1024-byte cap is the number the oversized cases
// look for in the error text.
HttpRequest requestFor(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    request.timeout = std::chrono::milliseconds(400);
    request.maxBodyBytes = 1024;
    return request;
}

class HttpFetcherTest : public ::testing::Test {
protected:
    testkit::LoopbackServer server;
    HttpFetcher fetcher;

    HttpResponse get(std::string ifNoneMatch = {}, std::size_t maxBytes = 1024) {
        HttpRequest request = requestFor(server.url());
        request.ifNoneMatch = std::move(ifNoneMatch);
        request.maxBodyBytes = maxBytes;
        return fetcher.get(request);
    }
};

TEST_F(HttpFetcherTest, AWholeAnswerComesWithItsStatusBodyAndETag) {
    server.serve(reply("hello").withETag("\"v1\""));
    HttpResponse response = get();
    EXPECT_TRUE(response.answered) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "hello");
    EXPECT_EQ(response.etag, "\"v1\"");
}

// The server answers 304 only when If-None-Match equals its ETag, so the status shows that the
// value arrived unchanged, quotes included.
TEST_F(HttpFetcherTest, TheHeldETagIsSentAndAnUnchangedDocumentAnswers304) {
    server.serve(reply("hello").withETag("\"v1\""));
    HttpResponse response = get("\"v1\"");
    EXPECT_TRUE(response.answered);
    EXPECT_EQ(response.status, 304);
    EXPECT_EQ(response.body, "");
    EXPECT_THAT(server.requests(), ::testing::ElementsAre("\"v1\""));
}

TEST_F(HttpFetcherTest, AHeldValueThatIsNotOnePlainLineIsNeverSent) {
    server.serve(reply("hello").withETag("\"v1\""));
    // A line break would end the header and start another one. The third value needs its explicit
    // length of 6, because a plain C string would stop at the NUL and test only the harmless part.
    const std::string unsafe[] = {"\"v1\"\r\nX-Injected: yes", "\"v1\"\nHost: elsewhere",
                                  std::string("\"v1\"\0x", 6), std::string(2000, 'e')};
    for (const std::string& value : unsafe) {
        HttpRequest request = requestFor(server.url());
        request.ifNoneMatch = value;
        request.ifModifiedSince = value;
        // A refused value costs only its header: the request still goes out unconditionally, and
        // the answer is therefore a full 200 and not a 304.
        HttpResponse response = fetcher.get(request);
        EXPECT_TRUE(response.answered) << response.error;
        EXPECT_EQ(response.status, 200);
    }
    EXPECT_THAT(server.requests(), ::testing::Each(""));
    EXPECT_THAT(server.modifiedSinceRequests(), ::testing::Each(""));
    EXPECT_TRUE(HttpFetcher::headerValueSafe("W/\"v1\""));
    EXPECT_TRUE(HttpFetcher::headerValueSafe("Sat, 26 Dec 2026 03:00:00 GMT"));
}

TEST_F(HttpFetcherTest, ServerErrorsAreAnswersWithTheirStatus) {
    server.serve(reply("oops").withStatus(500));
    HttpResponse response = get();
    EXPECT_TRUE(response.answered);
    EXPECT_EQ(response.status, 500);
}

TEST_F(HttpFetcherTest, TransfersThatGoWrongGiveNoAnswerAndSayWhy) {
    const std::string big(2048, 'x');
    struct Case {
        const char* name;
        Reply reply;
        const char* error;
    };
    // The truncated body announces 600 bytes and sends 300, both under the cap, so only the
    // missing half can fail it. The two 2048-byte bodies differ in when the excess shows: from the
    // announced length, or only by counting chunks as they arrive.
    const Case cases[] = {
        {"silent server", reply("late").as(Reply::Mode::Hang), "Timeout"},
        {"truncated body", reply(std::string(600, 'y')).as(Reply::Mode::Truncated), "partial"},
        {"announced oversized body", reply(big), "larger than 1024 bytes"},
        {"chunked oversized body", reply(big).as(Reply::Mode::Chunked), "larger than 1024 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.serve(c.reply);
        HttpResponse response = get();
        EXPECT_FALSE(response.answered);
        EXPECT_THAT(response.error, HasSubstr(c.error));
        // Bytes that arrived before the failure must not be handed on, or a caller could take half
        // a document for a whole one.
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(HttpFetcherTest, ABodyWithinTheLimitPassesInChunks) {
    // Counterpart of the chunked oversized case: 1000 bytes stay under 1024, so a missing length
    // alone is no reason to refuse.
    server.serve(reply(std::string(1000, 'z')).as(Reply::Mode::Chunked));
    HttpResponse response = get();
    EXPECT_TRUE(response.answered) << response.error;
    EXPECT_EQ(response.body.size(), 1000u);
}

TEST_F(HttpFetcherTest, AClosedPortFailsAtOnce) {
    int port = 0;
    {
        // The inner scope stops this server before the fetch, which leaves a port number that was
        // free a moment ago and has no listener now.
        testkit::LoopbackServer gone;
        port = gone.port();
    }
    HttpResponse response =
        fetcher.get(requestFor("http://127.0.0.1:" + std::to_string(port) + "/config.json"));
    EXPECT_FALSE(response.answered);
    EXPECT_THAT(response.error, HasSubstr("connect"));
}

TEST_F(HttpFetcherTest, OnlyWebAddressesAreFetched) {
    // The last two have no scheme at all; they must be refused as well and not completed to http
    // by a guess.
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "", "127.0.0.1/x"}) {
        SCOPED_TRACE(url);
        HttpResponse response = fetcher.get(requestFor(url));
        EXPECT_FALSE(response.answered);
        EXPECT_THAT(response.error, HasSubstr("not an http or https address"));
    }
}

TEST_F(HttpFetcherTest, ProxiesOfTheEnvironmentAreNotUsed) {
    // libcurl reads these variables by itself unless told otherwise. If it did so here, the
    // request would go to port 1 and not to the server, and "direct" would not come back.
    server.serve(reply("direct"));
    ::setenv("http_proxy", "http://127.0.0.1:1", 1);
    ::setenv("ALL_PROXY", "http://127.0.0.1:1", 1);
    HttpResponse response = get();
    ::unsetenv("http_proxy");
    ::unsetenv("ALL_PROXY");
    EXPECT_TRUE(response.answered) << response.error;
    EXPECT_EQ(response.body, "direct");
}

TEST_F(HttpFetcherTest, ARaisedCancelFlagEndsAHangingTransfer) {
    server.serve(reply("late").as(Reply::Mode::Hang));
    // The flag is up before the transfer starts, and the timeout is raised to 30 seconds so that
    // it cannot be what ends the request.
    std::atomic<bool> cancel{true};
    HttpRequest request = requestFor(server.url());
    request.timeout = std::chrono::seconds(30);
    HttpResponse response = fetcher.get(request, &cancel);
    EXPECT_FALSE(response.answered);
    EXPECT_EQ(response.error, "cancelled");
}

TEST_F(HttpFetcherTest, RedirectsAreFollowedToHttpsOnly) {
    server.serve(reply("hello"));
    testkit::LoopbackServer redirecting;
    redirecting.serve(reply("").withStatus(302).redirectingTo(server.url()));
    HttpResponse response = fetcher.get(requestFor(redirecting.url()));
    EXPECT_FALSE(response.answered) << "followed to plain http";
    // The untouched target server proves that the second request was never sent, not merely that
    // its answer was dropped.
    EXPECT_TRUE(server.requests().empty());
}

// libcurl is opened by name when first needed; a machine without it still runs, offline.
TEST_F(HttpFetcherTest, AMissingLibcurlMeansNoNetworkNotACrash) {
    server.serve(reply("hello"));
    const HttpFetcher missing("libcurl-not-installed.so.4");
    std::string note;
    EXPECT_FALSE(missing.available(&note));
    EXPECT_THAT(note, HasSubstr("network: libcurl (libcurl-not-installed.so.4) is not usable"));
    for (int attempt = 0; attempt < 2; ++attempt) {
        HttpResponse response = missing.get(requestFor(server.url()));
        EXPECT_FALSE(response.answered);
        EXPECT_THAT(response.error, HasSubstr("libcurl-not-installed.so.4"));
    }
    // The note still holds the first call's text here, so the empty string below also shows that a
    // later call clears it.
    EXPECT_FALSE(missing.available(&note));
    EXPECT_EQ(note, "") << "said once, not per request";
    EXPECT_TRUE(server.requests().empty());

    // A failed load under one name must not spoil other fetchers: a new one with the default name
    // and the fixture's own both still work.
    const HttpFetcher present;
    EXPECT_TRUE(present.available());
    EXPECT_TRUE(get().answered) << "the library the build found still serves";
}

} // namespace

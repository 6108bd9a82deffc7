/*
 * Runs the picture downloader against a loopback HTTP server and checks what it keeps, what it
 * refuses and how many transfers it has under way together. A test sets the server's answer with
 * serve(), asks for an address and polls the downloader from its own thread until the task is
 * finished. Folder, server and downloader are made anew for each test, so the cache starts empty.
 * Tests whose server hangs call release() before they end, so that the held requests are let go.
 */
#include "platform/PictureDownloader.hpp"

#include "tests/platform/LoopbackServer.hpp"
#include "tests/testkit/TestEngine.hpp"
#include "tests/testkit/TestPictures.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

using platform::PictureDownloader;
using platform::PictureResult;
using testkit::reply;
using testkit::Reply;

// A downloader with small limits and a loopback server of one picture address.
class PictureDownloaderTest : public ::testing::Test {
protected:
    // The limits sit between good and bad cases: a 64 by 64 picture fits, while a body of 100 *
    // 1024 = 102400 bytes passes the 65536 allowed and a width of 4000 passes 512. The timeout of
    // one second keeps the hanging cases short.
    static PictureDownloader::Limits limits() {
        PictureDownloader::Limits l;
        l.timeout = std::chrono::milliseconds(1000);
        l.maxBytes = 64 * 1024;
        l.maxSide = 512;
        return l;
    }

    // Polls as the frame would until the answer is there.
    PictureResult fetch(const std::string& url) {
        auto task = downloader.fetch(url);
        EXPECT_FALSE(task.finished()) << "answered in a later poll, never at once";
        // Bounded on purpose: 3000 rounds of 5 ms are at least 15 seconds, far more than the
        // one-second timeout, so a task that is never answered fails the check below instead of
        // blocking the run. Without poll() the task would stay unfinished.
        for (int i = 0; i < 3000 && !task.finished(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            downloader.poll();
        }
        EXPECT_TRUE(task.finished());
        return task.result();
    }

    // The order matters: the downloader is built from the folder's path, and members are destroyed
    // in reverse, so it is gone before the server and the folder it works with.
    testkit::TempFolder folder;
    testkit::LoopbackServer server{"/icon.png"};
    PictureDownloader downloader{folder.path() / "pictures", limits()};
    const std::string picture = testkit::pngPicture(64, 64);
};

TEST_F(PictureDownloaderTest, AGoodPictureIsKeptInTheCacheAndAskedForAgainWithItsValidators) {
    server.serve(
        reply(picture).withETag("\"v1\"").withLastModified("Fri, 25 Dec 2026 10:00:00 GMT"));
    PictureResult first = fetch(server.url());
    ASSERT_TRUE(first.ok()) << first.error;
    EXPECT_EQ(first.file.parent_path(), folder.path() / "pictures");
    PictureResult second = fetch(server.url());
    ASSERT_TRUE(second.ok()) << second.error;
    EXPECT_EQ(second.file, first.file);
    // Two requests show that a kept picture is checked with the server and not just handed out.
    // Entry 1 belongs to the second fetch, which sends back the tag and the date of the first
    // answer.
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(server.requests()[1], "\"v1\"");
    EXPECT_EQ(server.modifiedSinceRequests()[1], "Fri, 25 Dec 2026 10:00:00 GMT");
}

TEST_F(PictureDownloaderTest, WhatIsNotAPictureFromAWebAddressIsRefused) {
    // The error is a part of the message; "imeout" and "rotocol" lack their first letter, so
    // either case of it matches. The chunked answer begins with a good picture and announces no
    // length, so its size shows only as the bytes arrive. The 4000 by 1 picture has few pixels in
    // all but one side over the limit.
    struct Case {
        const char* name;
        Reply answer;
        const char* error;
    } cases[] = {
        {"404", reply("missing").withStatus(404), "HTTP 404"},
        {"hang", reply(picture).as(Reply::Mode::Hang), "imeout"},
        {"oversized", reply(std::string(100 * 1024, 'x')), "larger than"},
        {"oversized, chunked",
         reply(picture + std::string(100 * 1024, 'x')).as(Reply::Mode::Chunked), "larger than"},
        {"not a picture", reply("<html>hello</html>"), "not a PNG or JPEG"},
        {"a broken PNG", reply(picture.substr(0, picture.size() / 2)), "does not decode"},
        {"too many pixels", reply(testkit::pngPicture(4000, 1)), "larger than 512 on a side"},
        {"redirect to a file", reply("").withStatus(302).redirectingTo("file:///etc/passwd"),
         "rotocol"},
    };
    int n = 0;
    for (const Case& c : cases) {
        server.serve(c.answer);
        // An address of its own each: no kept copy stands in.
        PictureResult result = fetch(server.url() + "?case=" + std::to_string(n++));
        EXPECT_FALSE(result.ok()) << c.name;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << c.name << ": " << result.error;
        EXPECT_TRUE(result.file.empty()) << c.name;
    }
    server.release();
    // Either the folder was not made or it is empty. The existence check comes first because
    // is_empty throws for a path that is not there.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "pictures") &&
                 !std::filesystem::is_empty(folder.path() / "pictures"))
        << "nothing refused was kept";
}

TEST_F(PictureDownloaderTest, AddressesThatAreNotHttpAreNeverFetched) {
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/icon.png", "javascript:x", ""}) {
        // Refusals that need no network also come through a later poll, since fetch() expects the
        // task to be unfinished at first.
        PictureResult result = fetch(url);
        EXPECT_FALSE(result.ok()) << url;
        EXPECT_NE(result.error.find("not an http or https address"), std::string::npos) << url;
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(PictureDownloaderTest, AKeptPictureServesWhileTheServerCannotBeReached) {
    server.serve(reply(picture).withETag("\"v1\""));
    PictureResult first = fetch(server.url());
    ASSERT_TRUE(first.ok()) << first.error;
    // The address is the same as before, so when the hanging answer runs into the timeout the file
    // kept by the first fetch is given out as a success.
    server.serve(reply(picture).as(Reply::Mode::Hang));
    PictureResult offline = fetch(server.url());
    server.release();
    ASSERT_TRUE(offline.ok()) << offline.error;
    EXPECT_EQ(offline.file, first.file);
}

// Six icons of a slow server: a few are asked for at once, never more, and every one arrives
// once the server answers, instead of each waiting for the one before.
TEST_F(PictureDownloaderTest, IconsOfASlowServerAreDownloadedAFewAtOnce) {
    // A hanging answer keeps its transfer open, so the requests the server has seen are the
    // transfers under way. The six icons have to outnumber kParallel for the bound to show.
    server.serve(reply(picture).as(Reply::Mode::Hang));
    std::vector<platform::Task<PictureResult>> tasks;
    for (int i = 0; i < 6; ++i) {
        tasks.push_back(downloader.fetch(server.url() + "?icon=" + std::to_string(i)));
    }
    const auto parallel = PictureDownloader::kParallel;
    // No poll() here: the first transfers start without the frame's help.
    for (int i = 0; i < 2000 && server.requests().size() < parallel; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(server.requests().size(), parallel);
    // Time for a surplus request to turn up, yet well within the one-second timeout, so no hanging
    // transfer has given up and made room for another.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(server.requests().size(), parallel) << "no more than the bound at once";
    server.release();
    for (int i = 0; i < 3000; ++i) {
        downloader.poll();
        if (std::all_of(tasks.begin(), tasks.end(), [](auto& t) { return t.finished(); })) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    for (auto& task : tasks) {
        ASSERT_TRUE(task.finished());
        EXPECT_TRUE(task.result().ok()) << task.result().error;
    }
    // The highest count over the whole run, so the bound also holds while the waiting icons move
    // up after the release.
    EXPECT_EQ(server.mostAtOnce(), static_cast<int>(parallel));
}

} // namespace

/*
 * Runs the speech worker on the espeak library itself: requests go in through submit() and
 * finished outcomes are polled out through collect(). Synthesis ends in its own time, so the tests
 * wait with eventually() instead of expecting a result at once. The library can be claimed by one
 * holder at a time, and the fixture's worker takes that claim for each of its tests.
 */
#include "platform/SpeechWorker.hpp"
#include "tests/platform/TextToSpeechTestSupport.hpp"

#include <gtest/gtest.h>

namespace {

using platform::EspeakLibrary;
using platform::SpeechOutcome;
using platform::SpeechRequest;
using platform::SpeechWorker;
using tts_test::eventually;

constexpr const char* kEnglish = "gmw/en-US";

SpeechRequest request(std::string text, std::string voice) {
    SpeechRequest r;
    r.text = std::move(text);
    r.voice = std::move(voice);
    return r;
}

// The cast comes before the division, so fractions of a second survive.
double seconds(const SpeechOutcome& outcome) {
    return static_cast<double>(outcome.samples.size()) / EspeakLibrary::kSampleRate;
}

class TextToSpeechWorkerTest : public ::testing::Test {
protected:
    TextToSpeechWorkerTest() : worker(EspeakLibrary::claim(), {}) {}

    // Returns whatever the first non-empty poll brought, or an empty vector if the wait runs out.
    // The result of eventually() is dropped, so callers must check the size before indexing.
    std::vector<SpeechOutcome> collectOne() {
        std::vector<SpeechOutcome> outcomes;
        eventually([&] {
            for (SpeechOutcome& o : worker.collect()) {
                outcomes.push_back(std::move(o));
            }
            return !outcomes.empty();
        });
        return outcomes;
    }

    SpeechWorker worker;
};

TEST_F(TextToSpeechWorkerTest, CancelCutsTheRunningSynthesisShort) {
    ASSERT_TRUE(worker.ready());
    // About 400 times six seconds, or 40 minutes of speech, so that the synthesis is still running
    // when the cancel arrives.
    worker.submit(request(tts_test::longEnglish(400), kEnglish));
    // Without this wait the cancel could come before synthesis had begun, and there would be
    // nothing to cut short.
    ASSERT_TRUE(eventually([&] { return worker.synthesising(); }));
    worker.cancelAll();
    worker.submit(request("Hello there.", kEnglish));

    const std::vector<SpeechOutcome> outcomes = collectOne();
    // The cancelled request must leave no outcome; a length under three seconds then shows that
    // the greeting carries none of the long text's samples.
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].kind, SpeechOutcome::Kind::Spoken);
    EXPECT_LT(seconds(outcomes[0]), 3.0);
    EXPECT_EQ(worker.cutShort(), 1u);
}

TEST_F(TextToSpeechWorkerTest, VoiceEspeakCannotLoadIsReportedAndTheNextOneStillSpeaks) {
    ASSERT_TRUE(worker.ready());
    worker.submit(request("Hallo.", "gmw/de"));
    worker.submit(request("Hello.", "xx/no-such-voice"));
    worker.submit(request("Hello again.", kEnglish));

    std::vector<SpeechOutcome> outcomes;
    // The three outcomes may arrive over several polls, so they are gathered until all are there.
    // The checks below also rely on them coming in the order of submission.
    ASSERT_TRUE(eventually([&] {
        for (SpeechOutcome& o : worker.collect()) {
            outcomes.push_back(std::move(o));
        }
        return outcomes.size() == 3;
    }));
    EXPECT_EQ(outcomes[0].kind, SpeechOutcome::Kind::Spoken);
    EXPECT_EQ(outcomes[1].kind, SpeechOutcome::Kind::VoiceFailed);
    EXPECT_EQ(outcomes[1].voice, "xx/no-such-voice");
    EXPECT_TRUE(outcomes[1].samples.empty());
    EXPECT_EQ(outcomes[2].kind, SpeechOutcome::Kind::Spoken);
    EXPECT_EQ(outcomes[2].voice, kEnglish);
    EXPECT_GT(seconds(outcomes[2]), 0.3);
}

TEST_F(TextToSpeechWorkerTest, OneHolderAtATime) {
    EXPECT_EQ(EspeakLibrary::claim(), nullptr);
    // The fixture's worker still holds the claim, so this one is built on a null library. It must
    // report that it is not ready and drop the request.
    SpeechWorker second(EspeakLibrary::claim(), {});
    EXPECT_FALSE(second.ready());
    second.submit(request("Hello.", kEnglish));
    EXPECT_TRUE(second.collect().empty());
}

TEST(TextToSpeechLibraryTest, ClaimReturnsWhenItsHolderIsGone) {
    { SpeechWorker first(EspeakLibrary::claim(), {}); }
    // Plain TEST is used because the fixture would hold the claim itself. The worker in the block
    // above has been destroyed by now, so the library can be claimed again.
    std::unique_ptr<EspeakLibrary> next = EspeakLibrary::claim();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->start({}).state, EspeakLibrary::Startup::Ready);
    EXPECT_FALSE(next->voices().empty());
}

} // namespace

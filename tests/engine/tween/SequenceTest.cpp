/*
 * Checks sequences, which place tweens, pauses and callbacks on one timeline and drive them as a
 * single tween. Parts are first made as ordinary tweens, then handed over with append or join,
 * after which the sequence decides when they play. Callbacks write the frame number into a
 * journal, so the tests can compare both order and timing. At 60 frames a second, half a second is
 * 30 frames.
 */
#include "TweenFixture.hpp"

#include <gmock/gmock.h>

using engine::GameObject;
using engine::Vec3;
using engine::tween::Ease;
using ::testing::ElementsAre;

namespace {

using SequenceTest = tweentest::TweenTest;

// The timeline is moveX from 0 to 0.5, a pause to 0.75, then moveY to 1.25 with the scale joined
// from 0.75 to 1.0.
TEST_F(SequenceTest, PartsCallbacksAndIntervalsRunInTimelineOrder) {
    GameObject& o = object();
    auto seq = tweens.sequence();
    seq.appendCallback(note("begin"))
        .append(tweens.moveX(o, 10, 0.5).ease(Ease::Linear).onComplete(note("moved")))
        .appendCallback(note("after move"))
        .appendInterval(0.25)
        .appendCallback(note("after pause"))
        .append(tweens.moveY(o, 5, 0.5).ease(Ease::Linear))
        .join(tweens.scale(o, 2, 0.25).ease(Ease::Linear).onComplete(note("scaled")));
    seq.onComplete(note("sequence done"));
    // 0.5 + 0.25 + 0.5; the joined scale adds nothing because it ends before the move it runs
    // beside.
    EXPECT_DOUBLE_EQ(seq.duration(), 1.25);
    EXPECT_EQ(tweens.count(), 1u) << "the parts are driven by the sequence";

    t.advance(0.6);
    EXPECT_EQ(position(o).x, 10);
    EXPECT_EQ(position(o).y, 0) << "still in the pause";
    t.advance(0.4);
    EXPECT_NEAR(position(o).y, 2.5f, 1e-3f);
    EXPECT_EQ(o.transform().localScale, Vec3(2, 2, 2)) << "joined: ran alongside the move";
    t.advance(0.5);
    EXPECT_EQ(position(o), Vec3(10, 5, 0));
    // Stamps are timeline seconds times 60, so 0.75 gives 45. The callback at time 0 runs in the
    // first pass, which is frame 1.
    EXPECT_THAT(journal, ElementsAre("begin@1", "moved@30", "after move@30", "after pause@45",
                                     "scaled@60", "sequence done@75"));
}

TEST_F(SequenceTest, ALaterPartStartsWhereTheEarlierOneLeftTheObject) {
    GameObject& o = object();
    tweens.sequence()
        .append(tweens.moveX(o, 10, 0.5).ease(Ease::Linear))
        .append(tweens.moveX(o, 20, 0.5).ease(Ease::Linear));
    // The second part is half done and reads its start when it begins: 10 + (20 - 10) / 2 = 15. A
    // start taken at creation would be 0 and give 10.
    t.advance(0.75);
    EXPECT_NEAR(position(o).x, 15, 1e-3f);
}

TEST_F(SequenceTest, ABigStepRunsEveryPartAndCallbackItCrossesInOrder) {
    GameObject& o = object();
    auto seq = tweens.sequence();
    seq.append(tweens.moveX(o, 10, 0.1))
        .appendCallback([&] { journal.push_back("x=" + std::to_string(position(o).x)); })
        .append(tweens.moveX(o, 20, 0.1))
        .appendCallback([&] { journal.push_back("x=" + std::to_string(position(o).x)); });
    // One update covers the whole 0.2 second timeline. Each move must be brought to its end before
    // the callback after it reads the position.
    tweens.update(5, 5);
    EXPECT_THAT(journal, ElementsAre("x=10.000000", "x=20.000000"));
}

TEST_F(SequenceTest, LoopsRewindThePartsAndFireTheCallbacksAgain) {
    GameObject& o = object();
    auto seq = tweens.sequence();
    seq.append(tweens.moveX(o, 10, 0.5).ease(Ease::Linear))
        .appendCallback(note("lap"))
        .append(tweens.moveX(o, 20, 0.5).ease(Ease::Linear));
    seq.loops(2).onComplete(note("done"));
    // A quarter second into lap two, the first part is halfway from 0 to 10. Reading its start
    // afresh would begin at 20 and give 15.
    t.advance(1.25);
    EXPECT_NEAR(position(o).x, 5, 1e-3f) << "the second lap starts from the first part's start";
    t.advance(0.75);
    EXPECT_EQ(position(o).x, 20);
    EXPECT_THAT(journal, ElementsAre("lap@30", "lap@90", "done@120"));
}

// The dead part still takes up its half second, so the end comes at frame 60 and not 30. It is
// destroyed before any step, so its onUpdate has nothing to report.
TEST_F(SequenceTest, APartWhoseTargetDiesIsSkippedAndTheRestCarriesOn) {
    GameObject& gone = object("Gone");
    GameObject& kept = object("Kept");
    auto seq = tweens.sequence();
    seq.append(tweens.moveX(gone, 10, 0.5).onUpdate(note("gone moves")))
        .append(tweens.moveX(kept, 10, 0.5))
        .appendCallback(note("end"));
    engine().destroy(gone);
    t.advance(1.5);
    EXPECT_EQ(position(kept).x, 10);
    EXPECT_THAT(journal, ElementsAre("end@60"));
}

TEST_F(SequenceTest, AnOwnedSequenceDiesWithItsOwner) {
    GameObject& owner = object("Owner");
    GameObject& other = object("Other");
    // The owner controls the lifetime only; the part moves a different object, which survives and
    // stops where it is.
    tweens.sequence(owner).append(tweens.moveX(other, 10, 1.0)).appendCallback(note("end"));
    EXPECT_TRUE(tweens.isTweening(owner));
    EXPECT_TRUE(tweens.isTweening(other)) << "through its part";
    t.step();
    engine().destroy(owner);
    t.advance(2);
    EXPECT_LT(position(other).x, 10);
    EXPECT_TRUE(journal.empty());
}

TEST_F(SequenceTest, KillAllReachesPartsInsideSequencesAndKillByIdFindsThem) {
    GameObject& a = object("A");
    GameObject& b = object("B");
    auto partB = tweens.moveX(b, 10, 0.5);
    auto seq = tweens.sequence();
    seq.append(tweens.moveX(a, 10, 0.5)).join(partB).appendCallback(note("end"));
    // Only the part aimed at A is removed. The sequence stays active and keeps its length, so the
    // final callback still waits until frame 30.
    EXPECT_EQ(tweens.killAll(a), 1);
    EXPECT_FALSE(tweens.isTweening(a));
    EXPECT_TRUE(seq.active());
    // A part keeps its id inside a sequence, and completing it puts B on its target before the
    // timeline gets there.
    EXPECT_TRUE(tweens.kill(partB.id(), true));
    EXPECT_EQ(position(b).x, 10);
    t.advance(1);
    EXPECT_EQ(position(a).x, 0);
    EXPECT_THAT(journal, ElementsAre("end@30"));
}

// Everything left runs inside the kill call, which is why all three stamps show frame 1. The
// second move has not begun by then and must still be started and finished.
TEST_F(SequenceTest, CompletingASequenceRunsWhatIsLeftInOrder) {
    GameObject& o = object();
    auto seq = tweens.sequence();
    seq.append(tweens.moveX(o, 10, 1.0))
        .appendCallback(note("half"))
        .append(tweens.moveY(o, 10, 1.0))
        .appendCallback(note("end"));
    seq.onComplete(note("complete"));
    t.step();
    seq.kill(true);
    EXPECT_EQ(position(o), Vec3(10, 10, 0));
    EXPECT_THAT(journal, ElementsAre("half@1", "end@1", "complete@1"));
}

// A refused part is logged and adds no time, so the second sequence keeps a duration of 0. An
// endless part is refused too, as nothing after it could ever get a start time.
TEST_F(SequenceTest, ATweenCanBelongToOneSequenceOnly) {
    GameObject& o = object();
    auto part = tweens.moveX(o, 10, 1.0);
    tweens.sequence().append(part);
    auto second = tweens.sequence();
    second.append(part);
    EXPECT_TRUE(t.logHas("tween sequence: the tween already belongs to a sequence"));
    EXPECT_DOUBLE_EQ(second.duration(), 0);
    tweens.sequence().append(tweens.moveY(o, 1, 1.0).loops(-1));
    EXPECT_TRUE(t.logHas("a part cannot loop forever"));
}

TEST_F(SequenceTest, AnEmptySequenceOrOneOfCallbacksOnlyEndsInItsFirstPass) {
    auto seq = tweens.sequence();
    seq.appendCallback(note("a")).appendCallback(note("b")).onComplete(note("done"));
    t.step(2);
    EXPECT_THAT(journal, ElementsAre("a@1", "b@1", "done@1"));
    EXPECT_EQ(tweens.count(), 0u);
}

} // namespace

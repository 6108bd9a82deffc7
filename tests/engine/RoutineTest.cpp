/*
 * Runs coroutines on a component and compares a journal of marks, each stamped with its frame
 * number, with the expected order. A routine runs at once up to its first wait; after that the
 * engine resumes it during the steps, until it returns, throws, is stopped or loses its active
 * object. The count of running routines is checked as well, so that an ended routine does not
 * linger in the engine.
 */
#include "tests/testkit/TestEngine.hpp"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

struct Runner : engine::ComponentOf<Runner> {
    std::vector<std::string>* seen = nullptr;

    // Joins the mark and the current frame, so "next@2" shows both what ran and when.
    void mark(const std::string& what) {
        seen->push_back(what + "@" + std::to_string(engine().time().frameCount));
    }
    engine::Routine waits() {
        mark("begin");
        co_await engine::nextFrame();
        mark("next");
        co_await engine::endOfFrame();
        mark("end");
        co_await engine::seconds(0.5);
        mark("half");
    }
    engine::Routine forever() {
        for (;;) {
            mark("tick");
            co_await engine::nextFrame();
        }
    }
    engine::Routine hidesItself() {
        mark("hide");
        // Deactivation does not cut the coroutine off in the middle: it runs on to its next wait
        // and is dropped there, so the last mark must stay out of the journal.
        gameObject().setActive(false);
        mark("still running until the wait");
        co_await engine::nextFrame();
        mark("never");
    }
    engine::Routine child() {
        co_await engine::seconds(0.2);
        mark("child done");
    }
    engine::Routine parent() {
        // Starting the child runs it at once to its own wait, and the id it returns is what the
        // parent then waits on.
        engine::RoutineId id = startRoutine(child());
        co_await engine::waitFor(id);
        mark("parent after child");
    }
    engine::Routine fails() {
        co_await engine::nextFrame();
        throw std::runtime_error("bad state");
    }
    void update() override { mark("update"); }
};

class RoutineTest : public testkit::EngineTest {
protected:
    std::vector<std::string> seen;
    Runner& runner() {
        auto& r = engine().createObject("R").addComponent<Runner>();
        r.seen = &seen;
        r.setEnabled(false); // keep "update" out of the journal
        return r;
    }
};

TEST_F(RoutineTest, RunsAtOnceToTheFirstWaitThenResumesAtEachKindOfWait) {
    auto& r = runner();
    t.step(); // frame 1
    r.startRoutine(r.waits());
    EXPECT_THAT(seen, ElementsAre("begin@1"));
    t.step(); // frame 2: next, then end of the same frame
    EXPECT_THAT(seen, ElementsAre("begin@1", "next@2", "end@2"));
    // The half second is counted from frame 2: 0.45 s is too early, and a further 0.1 s passes the
    // due time. Only the start of the mark is compared, which leaves the exact frame open.
    t.advance(0.45);
    EXPECT_EQ(seen.size(), 3u);
    t.advance(0.1);
    EXPECT_EQ(seen.back().rfind("half@", 0), 0u);
}

TEST_F(RoutineTest, RoutineResumesAfterTheUpdatesOfItsFrame) {
    auto& r = runner();
    r.setEnabled(true);
    t.step();
    seen.clear();
    r.startRoutine(r.forever());
    t.step();
    // "tick@1" comes from the start itself, before the second step. In frame 2 the update is
    // journalled before the routine resumes.
    EXPECT_THAT(seen, ElementsAre("tick@1", "update@2", "tick@2"));
}

TEST_F(RoutineTest, StopsWhenItsObjectIsDeactivatedAndDoesNotComeBack) {
    auto& r = runner();
    r.startRoutine(r.forever());
    t.step(2);
    r.gameObject().setActive(false);
    std::size_t before = seen.size();
    t.step(3);
    // Activating the object again must not revive the routine, so the journal keeps the length it
    // had before.
    r.gameObject().setActive(true);
    t.step(3);
    EXPECT_EQ(seen.size(), before);
    EXPECT_EQ(engine().routines().count(), 0u);
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectEndsAtItsNextWait) {
    auto& r = runner();
    r.startRoutine(r.hidesItself());
    t.step(3);
    EXPECT_THAT(seen, ElementsAre("hide@0", "still running until the wait@0"));
    EXPECT_EQ(engine().routines().count(), 0u);
}

TEST_F(RoutineTest, StopsWhenItsObjectIsDestroyed) {
    auto& r = runner();
    r.startRoutine(r.forever());
    engine().destroy(r.gameObject());
    t.step(3);
    // Destruction is not immediate: the routine still resumes in frame 1 and is gone after it.
    EXPECT_THAT(seen, ElementsAre("tick@0", "tick@1"));
    EXPECT_EQ(engine().routines().count(), 0u);
}

TEST_F(RoutineTest, ExplicitStopAndStopAll) {
    auto& r = runner();
    engine::RoutineId one = r.startRoutine(r.forever());
    r.startRoutine(r.forever());
    r.stopRoutine(one);
    EXPECT_FALSE(engine().routines().running(one));
    EXPECT_EQ(engine().routines().count(), 1u);
    r.stopAllRoutines();
    EXPECT_EQ(engine().routines().count(), 0u);
}

TEST_F(RoutineTest, WaitForAnotherRoutine) {
    auto& r = runner();
    r.startRoutine(r.parent());
    t.advance(0.5);
    ASSERT_EQ(seen.size(), 2u);
    // The child ends after 0.2 s and the parent follows, so their order is checked without fixing
    // the frames.
    EXPECT_EQ(seen[0].rfind("child done", 0), 0u);
    EXPECT_EQ(seen[1].rfind("parent after child", 0), 0u);
}

TEST_F(RoutineTest, NotStartedOnAnInactiveObject) {
    auto& r = runner();
    r.gameObject().setActive(false);
    // An id of 0 means not started. The body is not entered either, otherwise "tick@0" would be in
    // the journal.
    EXPECT_EQ(r.startRoutine(r.forever()), 0u);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(t.logHas("was not started"));
}

TEST_F(RoutineTest, AnErrorEndsTheRoutineWithALogLine) {
    auto& r = runner();
    r.startRoutine(r.fails());
    // The throw comes on the resume after the first wait; it ends up in the log instead of leaving
    // step().
    t.step(2);
    EXPECT_TRUE(t.logHas("routine stopped by an error: bad state"));
    EXPECT_EQ(engine().routines().count(), 0u);
}

} // namespace

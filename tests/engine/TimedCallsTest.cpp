/*
 * Schedules component methods by name with a delay in seconds and checks in which frame and order
 * they run. Calls that are due run sorted by due time, and those with the same due time in the
 * order they were scheduled. The delays follow scaled time and go on while the component is
 * disabled.
 */
#include "tests/testkit/Probe.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using testkit::Probe;

namespace {

struct Sequencer : engine::ComponentOf<Sequencer> {
    std::vector<std::string>* seen = nullptr;
    // Gives each method the name that invoke() uses for it; a name left out here is reported when
    // its call falls due.
    static void declareOperations(engine::OperationTable& table) {
        table.add("A", &Sequencer::a);
        table.add("B", &Sequencer::b);
        table.add("Again", &Sequencer::again);
    }
    void a() { seen->push_back("A@" + std::to_string(engine().time().frameCount)); }
    void b() { seen->push_back("B@" + std::to_string(engine().time().frameCount)); }
    void again() {
        seen->push_back("Again@" + std::to_string(engine().time().frameCount));
        // Due at once, yet it was made while due calls are running, so it has to wait for the next
        // frame.
        invoke("A", 0);
    }
};

class TimedCallsTest : public testkit::EngineTest {
protected:
    std::vector<std::string> seen;
    Sequencer& sequencer() {
        auto& s = engine().createObject("S").addComponent<Sequencer>();
        s.seen = &seen;
        return s;
    }
};

TEST_F(TimedCallsTest, RunInDueOrderThenInOrderOfScheduling) {
    auto& s = sequencer();
    // Frame 6 ends at 0.1 s and frame 7 at about 0.117 s, so a delay of 0.105 s runs in frame 7.
    // Likewise 0.51 s lies between frames 30 and 31.
    s.invoke("B", 0.51);
    s.invoke("A", 0.105);
    s.invoke("A", 0.51);
    t.advance(1.0);
    // Frame n ends at n/60 s.
    EXPECT_THAT(seen, ElementsAre("A@7", "B@31", "A@31"));
}

TEST_F(TimedCallsTest, ACallScheduledByADueCallWaitsForTheNextFrame) {
    auto& s = sequencer();
    s.invoke("Again", 0);
    t.step(2);
    EXPECT_THAT(seen, ElementsAre("Again@1", "A@2"));
}

TEST_F(TimedCallsTest, UnknownNameIsLoggedWhenDueAndDoesNothing) {
    auto& s = sequencer();
    s.invoke("Missing", 0.2);
    // The name is not looked up when the call is scheduled, so an unknown one is pending like any
    // other.
    EXPECT_TRUE(s.isInvoking("Missing"));
    t.advance(0.1);
    EXPECT_FALSE(t.logHas("Missing"));
    t.advance(0.2);
    EXPECT_TRUE(t.logHas("Sequencer has no operation named \"Missing\""));
    EXPECT_FALSE(s.isInvoking("Missing"));
}

TEST_F(TimedCallsTest, CancelByNameOrAll) {
    auto& s = sequencer();
    s.invoke("A", 0.105);
    s.invoke("B", 0.105);
    s.cancelInvoke("A");
    EXPECT_FALSE(s.isInvoking("A"));
    EXPECT_TRUE(s.isInvoking("B"));
    t.advance(0.5);
    EXPECT_THAT(seen, ElementsAre("B@7"));
    s.invoke("A", 0.1);
    s.invoke("B", 0.1);
    s.cancelInvoke();
    t.advance(0.5);
    // The one entry is the "B" from before; neither of the new calls ran.
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(TimedCallsTest, RunWhileTheComponentIsDisabled) {
    auto& s = sequencer();
    s.invoke("A", 0.1);
    s.setEnabled(false);
    t.advance(0.2);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(TimedCallsTest, FollowScaledTime) {
    auto& s = sequencer();
    engine().time().timeScale = 0.5;
    s.invoke("A", 0.5);
    // At half speed a step adds 1/120 s: 59 steps make about 0.492 s and 61 about 0.508 s. Step 60
    // falls right on the due time, so it is left out of the checks.
    t.step(59);
    EXPECT_TRUE(seen.empty());
    t.step(2);
    EXPECT_EQ(seen.size(), 1u);
}

} // namespace

/*
 * Checks how the hub passes a posted name to the components that observe it. An observer is
 * registered under a name, and a post calls its operation of that name before it returns, so the
 * tests read the results without running a frame. They also cover observers that are destroyed,
 * that leave during a delivery, or that lack the operation.
 */
#include "tests/testkit/Probe.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using testkit::Probe;

namespace {

// Removes itself and one other observer while the hub is still delivering to them.
struct Leaver : engine::ComponentOf<Leaver> {
    engine::Ref<Probe> other;
    std::vector<std::string>* seen = nullptr;
    static void declareOperations(engine::OperationTable& table) {
        // Ties the posted name "Note" to the method that handles it.
        table.add("Note", &Leaver::note);
    }
    void note(const engine::Notification& n) {
        // The data must hold a std::string; any other type makes any_cast throw.
        seen->push_back("leaver:" + std::any_cast<std::string>(n.data));
        engine().hub().removeObserver(*this);
        if (other) {
            engine().hub().removeObserver(*other);
        }
    }
};

class NotificationHubTest : public testkit::EngineTest {
protected:
    Probe::Journal journal = testkit::makeJournal();
};

TEST_F(NotificationHubTest, DeliversAtOnceToEveryLiveObserverOfTheName) {
    auto& a = engine().createObject("A").addComponent<Probe>(journal, "a");
    auto& b = engine().createObject("B").addComponent<Probe>(journal, "b");
    engine().hub().addObserver(a, "Note");
    engine().hub().addObserver(a, "Note"); // once is enough
    engine().hub().addObserver(b, "Note");
    engine().hub().addObserver(b, "Ping");
    journal->clear();
    engine().hub().post("Note");
    // Although registered twice, "a" is called once, and the observers are called in the order
    // they were added.
    EXPECT_THAT(*journal, ElementsAre("a.Note:Note", "b.Note:Note"));
    engine().hub().post("Ping");
    EXPECT_EQ(journal->back(), "b.Ping");
}

TEST_F(NotificationHubTest, DeadObserversAreDropped) {
    auto& a = engine().createObject("A").addComponent<Probe>(journal, "a");
    engine().hub().addObserver(a, "Note");
    engine().destroy(a.gameObject());
    // Destruction takes effect at the end of the frame, so the observer is still alive until this
    // step.
    t.step();
    journal->clear();
    engine().hub().post("Note");
    EXPECT_TRUE(journal->empty());
    // The dead observer is gone from the hub's count as well, not just passed over.
    EXPECT_EQ(engine().hub().observerCount("Note"), 0u);
}

TEST_F(NotificationHubTest, ObserversMayLeaveDuringADelivery) {
    std::vector<std::string> seen;
    auto& leaver = engine().createObject("L").addComponent<Leaver>();
    auto& after = engine().createObject("After").addComponent<Probe>(journal, "after");
    leaver.seen = &seen;
    leaver.other = after;
    engine().hub().addObserver(leaver, "Note");
    engine().hub().addObserver(after, "Note");
    journal->clear();
    engine().hub().post("Note", nullptr, std::string("hello"));
    EXPECT_THAT(seen, ElementsAre("leaver:hello"));
    EXPECT_TRUE(journal->empty()); // removed before its turn
    engine().hub().post("Note", nullptr, std::string("again"));
    // The second post reached nobody, so both removals outlast the delivery in which they were
    // made.
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(NotificationHubTest, ObserverWithoutTheOperationIsLogged) {
    auto& a = engine().createObject("A").addComponent<Probe>(journal, "a");
    engine().hub().addObserver(a, "Unknown");
    engine().hub().post("Unknown");
    EXPECT_TRUE(t.logHas("Probe has no operation of that name"));
}

} // namespace

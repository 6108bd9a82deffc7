/*
 * Checks that destruction waits for the end of the frame, and what objects, references and
 * callbacks do until then. The probes of a test write their callbacks into one journal, so a test
 * builds a small scene, runs frames with t.step() and compares the entries in exact order.
 * Clearing the journal after the setup keeps earlier callbacks out of the comparison.
 */
#include "tests/testkit/Probe.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using testkit::Probe;

namespace {

class DestroyTest : public testkit::EngineTest {
protected:
    Probe::Journal journal = testkit::makeJournal();
};

TEST_F(DestroyTest, TakesEffectAtTheEndOfTheFrameThenReferencesReadNull) {
    auto& o = engine().createObject("Doomed");
    engine().createObject("Child", &o).addComponent<Probe>(journal, "c");
    auto& p = o.addComponent<Probe>(journal, "o");
    engine::Ref<engine::GameObject> object(o);
    engine::Ref<Probe> probe(p);
    engine::Ref<engine::GameObject> child(o.child(0));
    // Gets start and the first update out of the way, so the journal below holds just the frame
    // that destroys.
    t.step();
    journal->clear();

    engine().destroy(o);
    EXPECT_TRUE(object);
    EXPECT_EQ(engine().find("Doomed"), &o);
    t.step();
    EXPECT_FALSE(object);
    EXPECT_FALSE(probe);
    EXPECT_FALSE(child);
    EXPECT_EQ(engine().find("Doomed"), nullptr);
    // The doomed branch still gets its update in this frame. Then onDisable runs through parent
    // and child before the first onDestroy.
    EXPECT_THAT(*journal, ElementsAre("o.update", "c.update", "o.onDisable", "c.onDisable",
                                      "o.onDestroy", "c.onDestroy"));
}

TEST_F(DestroyTest, PendingTimedCallOfADestroyedObjectNeverRunsWhileAnInactiveOnesDoes) {
    auto& doomed = engine().createObject("Doomed");
    doomed.addComponent<Probe>(journal, "doomed").invoke("Ping", 0.5);
    auto& hidden = engine().createObject("Hidden");
    hidden.addComponent<Probe>(journal, "hidden").invoke("Ping", 0.5);
    hidden.setActive(false);
    engine().destroy(doomed);
    t.step();
    journal->clear();
    // Both calls were due after 0.5 s, so one second is enough for either to run.
    t.advance(1.0);
    EXPECT_THAT(*journal, ElementsAre("hidden.Ping"));
}

TEST_F(DestroyTest, DestroyingAComponentLeavesTheObject) {
    auto& o = engine().createObject("O");
    auto& p = o.addComponent<Probe>(journal, "p");
    engine().destroy(p);
    t.step();
    EXPECT_EQ(o.getComponent<Probe>(), nullptr);
    EXPECT_EQ(o.componentCount(), 0u);
    EXPECT_THAT(*journal, ElementsAre("p.awake", "p.onEnable", "p.start", "p.update", "p.onDisable",
                                      "p.onDestroy"));
}

TEST_F(DestroyTest, NeverWokenComponentGetsNoOnDestroy) {
    auto& o = engine().createObject("O");
    o.setActive(false);
    // Added to an inactive object, the probe never gets awake, and therefore neither onDisable nor
    // onDestroy.
    o.addComponent<Probe>(journal, "p");
    engine().destroy(o);
    engine().destroy(o); // twice is once
    t.step();
    EXPECT_TRUE(journal->empty());
    EXPECT_EQ(engine().rootCount(), 0u);
}

TEST_F(DestroyTest, OnDestroyMayDestroyMoreInTheSameFrame) {
    struct Chain : engine::ComponentOf<Chain> {
        engine::Ref<engine::GameObject> next;
        void onDestroy() override {
            if (next) {
                engine().destroy(*next);
            }
        }
    };
    auto& a = engine().createObject("A");
    auto& b = engine().createObject("B");
    a.addComponent<Chain>().next = b;
    engine::Ref<engine::GameObject> second(b);
    engine().destroy(a);
    // One step has to take both objects: b is queued only while a is being destroyed.
    t.step();
    EXPECT_FALSE(second);
}

TEST_F(DestroyTest, TeardownDestroysEverythingWithCallbacks) {
    engine().createObject("A").addComponent<Probe>(journal, "a");
    journal->clear();
    t.restart();
    // No frame has run, so start was never called, yet both closing callbacks still come.
    EXPECT_THAT(*journal, ElementsAre("a.onDisable", "a.onDestroy"));
}

} // namespace

/*
 * Checks when the engine calls a component's callbacks and in which order. Awake and onEnable come
 * at once when a component is added to an active object, while start and update wait for a frame
 * run by t.step(). The tests change activity, parents and sibling order between frames or inside
 * an update, and compare the shared journal with the exact expected sequence. The last part checks
 * which per-frame calls a component class reports.
 */
#include "tests/testkit/Probe.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <functional>
#include <gmock/gmock.h>
#include <utility>

using ::testing::ElementsAre;
using testkit::Probe;

namespace {

class LifecycleTest : public testkit::EngineTest {
protected:
    Probe::Journal journal = testkit::makeJournal();
    // Adds a probe that writes to this test's journal, with the label in front of each entry, and
    // returns it for tests that enable or disable it later.
    Probe& probeOn(engine::GameObject& o, std::string label) {
        return o.addComponent<Probe>(journal, std::move(label));
    }
};

TEST_F(LifecycleTest, AddedComponentWakesAtOnceAndStartsBeforeItsFirstUpdate) {
    auto& o = engine().createObject("A");
    probeOn(o, "a");
    EXPECT_THAT(*journal, ElementsAre("a.awake", "a.onEnable"));
    t.step();
    EXPECT_THAT(*journal, ElementsAre("a.awake", "a.onEnable", "a.start", "a.update"));
}

TEST_F(LifecycleTest, BuildScopeLetsFieldsBeSetBeforeAwake) {
    // Neither the field's default 0 nor the 42 set below, so the test can tell that awake has not
    // run yet.
    int seenInAwake = -1;
    struct Reader : engine::ComponentOf<Reader> {
        int value = 0;
        int* seen = nullptr;
        // Writes through the pointer without a check. Without the build scope, awake would run
        // inside addComponent, while the pointer is still null.
        void awake() override { *seen = value; }
    };
    {
        engine::Engine::BuildScope scope(engine());
        auto& r = engine().createObject("R").addComponent<Reader>();
        r.seen = &seenInAwake;
        r.value = 42;
        EXPECT_EQ(seenInAwake, -1);
    }
    // The scope has closed by now, which ran awake with both fields set.
    EXPECT_EQ(seenInAwake, 42);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationOnly) {
    auto& o = engine().createObject("A");
    o.setActive(false);
    probeOn(o, "a");
    t.step();
    EXPECT_TRUE(journal->empty());
    o.setActive(true);
    o.setActive(false);
    o.setActive(true);
    t.step();
    // Awake comes with the first activation and is not repeated by the second. Start waits for the
    // frame, so switching off and on before it gives a single start.
    EXPECT_THAT(*journal, ElementsAre("a.awake", "a.onEnable", "a.onDisable", "a.onEnable",
                                      "a.start", "a.update"));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheWholeActiveBranch) {
    auto& parent = engine().createObject("P");
    auto& child = engine().createObject("C", &parent);
    auto& dormant = engine().createObject("D", &parent);
    dormant.setActive(false);
    probeOn(parent, "p");
    probeOn(child, "c");
    probeOn(dormant, "d");
    journal->clear();
    parent.setActive(false);
    // The probe "d" was never awake, as its object was inactive when it was added, so it has
    // nothing to disable.
    EXPECT_THAT(*journal, ElementsAre("p.onDisable", "c.onDisable"));
    // The child is off through its parent alone; its own flag is unchanged and would take effect
    // again with the parent.
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndStartsWhenEnabledAgain) {
    auto& o = engine().createObject("A");
    auto& p = probeOn(o, "a");
    p.setEnabled(false);
    // Neither frame may call start: it is held back until the component is enabled, not dropped.
    t.step(2);
    EXPECT_THAT(*journal, ElementsAre("a.awake", "a.onEnable", "a.onDisable"));
    journal->clear();
    p.setEnabled(true);
    t.step();
    EXPECT_THAT(*journal, ElementsAre("a.onEnable", "a.start", "a.update"));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : engine::ComponentOf<Spawner> {
        Probe::Journal journal;
        // Limits the spawning to one object; otherwise the second step would add another and put
        // more entries in the journal.
        bool done = false;
        void update() override {
            if (!done) {
                done = true;
                engine().createObject("Spawned").addComponent<Probe>(journal, "s");
            }
        }
    };
    // The journal can be set after the component has been added, because it is first used in
    // update, which waits for the step.
    engine().createObject("Spawner").addComponent<Spawner>().journal = journal;
    t.step();
    // The new probe wakes inside the spawner's update, but it gets neither start nor update in
    // that frame.
    EXPECT_THAT(*journal, ElementsAre("s.awake", "s.onEnable"));
    t.step();
    EXPECT_THAT(*journal, ElementsAre("s.awake", "s.onEnable", "s.start", "s.update"));
}

TEST_F(LifecycleTest, UpdatesFollowHierarchyOrderAndSiblingOrder) {
    auto& first = engine().createObject("First");
    auto& second = engine().createObject("Second");
    auto& child = engine().createObject("Child", &first);
    // The probes are added in an order unlike the hierarchy, so the expected order cannot come
    // from the order of adding.
    probeOn(second, "second");
    probeOn(child, "child");
    probeOn(first, "first");
    t.step();
    journal->clear();
    t.step();
    // Parents come before their children, and a whole branch before the next root.
    EXPECT_THAT(*journal, ElementsAre("first.update", "child.update", "second.update"));
    second.setAsFirstSibling();
    journal->clear();
    t.step();
    EXPECT_THAT(*journal, ElementsAre("second.update", "first.update", "child.update"));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
    auto& hidden = engine().createObject("Hidden");
    hidden.setActive(false);
    auto& o = engine().createObject("O");
    probeOn(o, "o");
    journal->clear();
    o.setParent(&hidden);
    EXPECT_THAT(*journal, ElementsAre("o.onDisable"));
    o.setParent(nullptr);
    // Back at the top level the object is active again. It gets onEnable but no second awake.
    EXPECT_THAT(*journal, ElementsAre("o.onDisable", "o.onEnable"));
    o.setParent(&o); // refused
    EXPECT_EQ(o.parent(), nullptr);
    EXPECT_TRUE(t.logHas("cannot go below itself"));
}

TEST_F(LifecycleTest, ThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    struct Faulty : engine::ComponentOf<Faulty> {
        void update() override { throw std::runtime_error("boom"); }
    };
    engine().createObject("F").addComponent<Faulty>();
    auto& p = probeOn(engine().createObject("After"), "after");
    t.step();
    EXPECT_TRUE(t.logHas("Faulty.update failed: boom"));
    // The probe's object comes after the faulty one, so its update shows that the pass went on
    // past the exception.
    EXPECT_EQ(journal->back(), "after.update");
    (void)p;
}

TEST_F(LifecycleTest, ApplicationQuitReachesActiveComponentsOnce) {
    probeOn(engine().createObject("A"), "a");
    auto& hidden = engine().createObject("H");
    probeOn(hidden, "h");
    hidden.setActive(false);
    journal->clear();
    engine().applicationQuit();
    engine().applicationQuit();
    // The hidden probe was awake once but is inactive now, so it is passed over. The second quit
    // call adds nothing.
    EXPECT_THAT(*journal, ElementsAre("a.onApplicationQuit"));
}

// The passes keep their lists between frames; what an update changes must still reach the frame
// as it did when every frame walked the scene: only what was due when the pass began is called.
TEST_F(LifecycleTest, WhatAnUpdateChangesTakesEffectFromTheNextFrame) {
    struct Switcher : engine::ComponentOf<Switcher> {
        std::function<void()> act;
        void update() override {
            if (act) {
                // Empties act before calling it, so the action runs in one frame only.
                std::exchange(act, nullptr)();
            }
        }
    };
    auto& switcher = engine().createObject("Switcher").addComponent<Switcher>();
    auto& woken = probeOn(engine().createObject("Woken"), "woken");
    auto& later = engine().createObject("Later");
    probeOn(later, "later");
    auto& moved = engine().createObject("Moved");
    probeOn(moved, "moved");
    auto& gone = engine().createObject("Gone");
    probeOn(gone, "gone");
    // Lets the probes start first, so the next frames show just the effect of the changes.
    t.step();
    woken.setEnabled(false);
    journal->clear();
    switcher.act = [&] {
        woken.setEnabled(true);
        later.setActive(false);
        moved.setAsFirstSibling();
        engine().destroy(gone);
        engine().createObject("New").addComponent<Probe>(journal, "new");
    };
    t.step();
    // The switcher is the first root, so its changes come before the other updates. "woken" was
    // not due when the pass began and gets no update, "later" loses its own, and "moved" and
    // "gone" still get theirs. The destruction follows at the end of the frame.
    EXPECT_THAT(*journal,
                ElementsAre("woken.onEnable", "later.onDisable", "new.awake", "new.onEnable",
                            "moved.update", "gone.update", "gone.onDisable", "gone.onDestroy"));
    journal->clear();
    t.step();
    // The new sibling order counts now, with "moved" in front. The start of "new" comes before all
    // updates, although its object is last.
    EXPECT_THAT(*journal, ElementsAre("new.start", "moved.update", "woken.update", "new.update"));
    journal->clear();
    later.setActive(true);
    t.step();
    // Having started in the first frame, "later" gets no second start and returns to its place
    // between "woken" and "new".
    EXPECT_THAT(*journal, ElementsAre("later.onEnable", "moved.update", "woken.update",
                                      "later.update", "new.update"));
}

// Overrides start alone, which is not a call made each frame and so sets no flag.
struct NoFrameCalls : engine::ComponentOf<NoFrameCalls> {
    void start() override {}
};
struct UpdateOnly : engine::ComponentOf<UpdateOnly> {
    void update() override {}
};
struct GuiOnly : engine::ComponentOf<GuiOnly> {
    void onGui() override {}
};
// Gets update from its base and adds onGui, so both flags must be reported.
struct FromItsBase : engine::ComponentOf<FromItsBase, UpdateOnly> {
    void onGui() override {}
};
// The class keyword makes this override private, so code outside the class cannot name it.
class Hidden : public engine::ComponentOf<Hidden> {
    void update() override {}
};

TEST_F(LifecycleTest, AComponentClassTellsWhichFrameCallsItHas) {
    using engine::kCallsGui;
    using engine::kCallsUpdate;
    EXPECT_EQ(NoFrameCalls().frameCalls(), 0u);
    EXPECT_EQ(UpdateOnly().frameCalls(), kCallsUpdate);
    EXPECT_EQ(GuiOnly().frameCalls(), kCallsGui);
    EXPECT_EQ(FromItsBase().frameCalls(), kCallsUpdate | kCallsGui);
    // A call declared out of sight is never left out.
    EXPECT_NE(Hidden().frameCalls() & kCallsUpdate, 0u);
}

} // namespace

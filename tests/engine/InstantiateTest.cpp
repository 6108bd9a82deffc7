/*
 * Checks what a copy made by instantiate takes over from its template and when the copy's
 * callbacks run. The tests set up a template, copy it, and then compare fields and references or
 * read the journal that the template's probe and the copied probe both write to. Several templates
 * get their components while inactive, which keeps awake from running until the object is
 * activated.
 */
#include "tests/testkit/Probe.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using testkit::Probe;

namespace {

// Holds references of every kind a template can carry.
struct Linker : engine::ComponentOf<Linker> {
    // Points at an object below the template, so a copy must point at its own child instead.
    engine::Ref<engine::GameObject> child;
    engine::Ref<Probe> probe;
    // Points at an object that is not part of the template, so a copy keeps the same target.
    engine::Ref<engine::GameObject> outside;
    std::vector<engine::Ref<engine::GameObject>> list;
    // Holds a reference inside a lambda's capture, where it is not a plain field of the component.
    std::function<engine::GameObject*()> callback;
    // Stays -1 until start runs, which tells "not started" from a start that saw the default 0.
    int startSawValue = -1;
    int value = 0;
    void start() override { startSawValue = value; }
};

class InstantiateTest : public testkit::EngineTest {
protected:
    Probe::Journal journal = testkit::makeJournal();
};

TEST_F(InstantiateTest, CopyIsNamedCloneAndCopiesFields) {
    auto& original = engine().createObject("Panel");
    original.setTag("PANEL");
    original.transform().localPosition = {3, 4, 0};
    original.rect().sizeDelta = {200, 50};
    auto& probe = original.addComponent<Probe>(journal, "p");
    probe.value = 7;
    engine().createObject("Child", &original);

    auto& copy = engine().instantiate(original);
    EXPECT_EQ(copy.name(), "Panel(Clone)");
    EXPECT_EQ(copy.tag(), "PANEL");
    EXPECT_EQ(copy.transform().localPosition, (engine::Vec3{3, 4, 0}));
    EXPECT_TRUE(copy.hasRect());
    EXPECT_EQ(copy.rect().sizeDelta, (engine::Vec2{200, 50}));
    ASSERT_EQ(copy.childCount(), 1u);
    EXPECT_EQ(copy.child(0).name(), "Child"); // only the root is renamed
    ASSERT_NE(copy.getComponent<Probe>(), nullptr);
    // The copy has a probe of its own; just the field values are equal.
    EXPECT_NE(copy.getComponent<Probe>(), &probe);
    EXPECT_EQ(copy.getComponent<Probe>()->value, 7);
}

TEST_F(InstantiateTest, ReferencesIntoTheCopyPointAtTheCopyAndOthersStay) {
    auto& outside = engine().createObject("Outside");
    auto& original = engine().createObject("Template");
    auto& child = engine().createObject("Child", &original);
    auto& childProbe = child.addComponent<Probe>(journal, "c");
    auto& linker = original.addComponent<Linker>();
    linker.child = child;
    linker.probe = childProbe;
    linker.outside = outside;
    linker.list = {engine::Ref<engine::GameObject>(child),
                   engine::Ref<engine::GameObject>(outside)};
    // The lambda captures this reference by value, so the std::function carries it along when the
    // component is copied.
    engine::Ref<engine::GameObject> captured(child);
    linker.callback = [captured] { return captured.get(); };

    auto& copy = engine().instantiate(original);
    auto* copied = copy.getComponent<Linker>();
    engine::GameObject& copiedChild = copy.child(0);
    EXPECT_EQ(copied->child.get(), &copiedChild);
    EXPECT_EQ(copied->probe.get(), copiedChild.getComponent<Probe>());
    EXPECT_EQ(copied->outside.get(), &outside);
    // Redirection is decided for each element: the first entry lies inside the template and moves
    // to the copy, the second lies outside and stays.
    EXPECT_EQ(copied->list[0].get(), &copiedChild);
    EXPECT_EQ(copied->list[1].get(), &outside);
    // The reference captured in the lambda was redirected as well, so the copied callback returns
    // the copied child.
    EXPECT_EQ(copied->callback(), &copiedChild);
    // The original keeps its own.
    EXPECT_EQ(linker.child.get(), &child);
    EXPECT_EQ(linker.callback(), &child);
}

TEST_F(InstantiateTest, ActiveCopyWakesInsideTheCallAndStartsBeforeItsFirstUpdate) {
    auto& original = engine().createObject("T");
    original.setActive(false);
    original.addComponent<Probe>(journal, "t");
    original.setActive(true); // the template itself woke
    journal->clear();

    auto& copy = engine().instantiate(original);
    // The label is copied too, so these entries come from the copy although they begin with "t".
    // The label is changed next to tell the two probes apart.
    EXPECT_THAT(*journal, ElementsAre("t.awake", "t.onEnable"));
    copy.getComponent<Probe>()->label = "copy";
    t.step();
    // Both starts run before the first update, and in each pass the template comes before its
    // copy.
    EXPECT_THAT(*journal, ElementsAre("t.awake", "t.onEnable", "t.start", "copy.start", "t.update",
                                      "copy.update"));
}

TEST_F(InstantiateTest, FieldsWrittenAfterTheCopyAreSeenByStart) {
    auto& original = engine().createObject("T");
    original.setActive(false);
    original.addComponent<Linker>();
    original.setActive(true);
    auto& copy = engine().instantiate(original);
    // The copy is already awake here, but start waits for the next frame and so reads 99.
    copy.getComponent<Linker>()->value = 99;
    t.step();
    EXPECT_EQ(copy.getComponent<Linker>()->startSawValue, 99);
}

TEST_F(InstantiateTest, CopyOfAnInactiveTemplateStaysDormantUntilActivated) {
    auto& parent = engine().createObject("Canvas");
    auto& original = engine().createObject("Hidden");
    original.setActive(false);
    original.addComponent<Probe>(journal, "h");
    // The parent is active, so what keeps the copy asleep is its own inactive flag, taken over
    // from the template.
    auto& copy = engine().instantiate(original, &parent);
    EXPECT_EQ(copy.parent(), &parent);
    EXPECT_FALSE(copy.activeSelf());
    t.step(3);
    EXPECT_TRUE(journal->empty());
    copy.setActive(true);
    t.step();
    // The template is still inactive, so all four entries belong to the copy.
    EXPECT_THAT(*journal, ElementsAre("h.awake", "h.onEnable", "h.start", "h.update"));
}

TEST_F(InstantiateTest, CopiesInsideABuildWakeWhenTheBuildEnds) {
    auto& original = engine().createObject("T");
    original.setActive(false);
    original.addComponent<Probe>(journal, "t");
    {
        engine::Engine::BuildScope scope(engine());
        auto& copy = engine().instantiate(original);
        // Outside a build scope this activation would wake the copy at once; here it waits for the
        // closing brace.
        copy.setActive(true);
        EXPECT_TRUE(journal->empty());
    }
    EXPECT_THAT(*journal, ElementsAre("t.awake", "t.onEnable"));
}

TEST_F(InstantiateTest, CopyKeepsTheComponentEnabledFlag) {
    auto& original = engine().createObject("T");
    original.addComponent<Probe>(journal, "t").setEnabled(false);
    journal->clear();
    auto& copy = engine().instantiate(original);
    EXPECT_FALSE(copy.getComponent<Probe>()->enabled());
    // A disabled component on an active object still gets awake, but no onEnable.
    EXPECT_THAT(*journal, ElementsAre("t.awake"));
}

} // namespace

/*
 * Checks how objects and components are found by name, tag, path and type. The searches through
 * the engine pass over inactive objects and go through the scene in hierarchy order, so the tests
 * switch objects on and off and compare which match comes first. The second part uses small class
 * families to check that a search by type also finds bases, derived classes and interfaces.
 */
#include "tests/testkit/Probe.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <gmock/gmock.h>

using testkit::Probe;

namespace {

class LookupTest : public testkit::EngineTest {};

TEST_F(LookupTest, FindSkipsInactiveObjectsAndTheirChildren) {
    auto& hidden = engine().createObject("Hidden");
    engine().createObject("Target", &hidden).setTag("T");
    hidden.setActive(false);
    // The target's own flag is still on; its inactive parent is enough to hide it.
    EXPECT_EQ(engine().find("Target"), nullptr);
    EXPECT_EQ(engine().find("Hidden"), nullptr);
    EXPECT_EQ(engine().findWithTag("T"), nullptr);

    auto& shown = engine().createObject("Target");
    shown.setTag("T");
    EXPECT_EQ(engine().find("Target"), &shown);
    hidden.setActive(true);
    EXPECT_EQ(engine().find("Target"), &hidden.child(0)); // hierarchy order: first root first
}

TEST_F(LookupTest, TagsFirstAndAllInHierarchyOrder) {
    auto& a = engine().createObject("A");
    auto& b = engine().createObject("B", &a);
    auto& c = engine().createObject("C");
    auto& off = engine().createObject("Off");
    for (auto* o : {&a, &b, &c, &off}) {
        o->setTag("Sound");
    }
    off.setActive(false);
    EXPECT_EQ(engine().findWithTag("Sound"), &a);
    // The child "B" comes before the root "C", and the inactive object is left out.
    EXPECT_THAT(engine().findAllWithTag("Sound"), ::testing::ElementsAre(&a, &b, &c));
    EXPECT_TRUE(engine().findAllWithTag("None").empty());
}

TEST_F(LookupTest, ByComponentTypeOnActiveObjectsOnly) {
    auto& a = engine().createObject("A");
    auto& pa = a.addComponent<Probe>();
    auto& off = engine().createObject("Off");
    off.addComponent<Probe>();
    off.setActive(false);
    EXPECT_THAT(engine().findObjectsOfType<Probe>(), ::testing::ElementsAre(&pa));
    EXPECT_EQ(engine().findObjectOfType<Probe>(), &pa);
    a.setActive(false);
    EXPECT_EQ(engine().findObjectOfType<Probe>(), nullptr);
}

TEST_F(LookupTest, ChildPathsAndComponentSearches) {
    auto& root = engine().createObject("Canvas");
    auto& panel = engine().createObject("Panel", &root);
    auto& grid = engine().createObject("Grid", &panel);
    auto& probe = grid.addComponent<Probe>();
    EXPECT_EQ(root.findChild("Panel/Grid"), &grid);
    EXPECT_EQ(root.findChild("Panel/Nope"), nullptr);
    EXPECT_EQ(root.getComponentInChildren<Probe>(), &probe);
    // The search upwards begins with the object itself: the probe sits on the grid, not above it.
    EXPECT_EQ(grid.getComponentInParent<Probe>(), &probe);
    panel.setActive(false);
    // The grid's own flag is on, but the panel between it and the root is off.
    EXPECT_EQ(root.getComponentInChildren<Probe>(), nullptr);
    // Passing true takes in inactive objects as well.
    EXPECT_EQ(root.getComponentInChildren<Probe>(true), &probe);
    EXPECT_EQ(root.getComponentsInChildren<Probe>(true).size(), 1u);
}

} // namespace

namespace kinds {

// Lookups by type see through every way a component class can be made: its own kind, a base made
// with ComponentOf or KindOf, a class derived without either, and an interface it implements.
struct Speaker {
    // An interface with no tie to the component classes, so a lookup for it has to go through the
    // object's real type.
    virtual ~Speaker() = default;
    virtual int volume() const = 0;
};
class Shape : public engine::KindOf<Shape> {};
class Circle : public engine::ComponentOf<Circle, Shape> {};
class Base : public engine::ComponentOf<Base> {};
class Middle : public engine::ComponentOf<Middle, Base>, public Speaker {
public:
    int volume() const override { return 3; }
};
// Derives directly, without ComponentOf, and so has no kind of its own.
class Plain : public Middle {};
class Other : public engine::ComponentOf<Other> {};

TEST(ComponentKinds, LookupsFindBasesDerivedClassesAndInterfaces) {
    testkit::TestEngine t;
    auto& o = t->createObject("O");
    auto& circle = o.addComponent<Circle>();
    auto& plain = o.addComponent<Plain>();
    // The circle was added as a Circle and is found through its base.
    EXPECT_EQ(o.getComponent<Shape>(), &circle);
    EXPECT_EQ(o.getComponent<Circle>(), &circle);
    // Two steps up: Plain derives from Middle, and Middle from Base.
    EXPECT_EQ(o.getComponent<Base>(), &plain);
    EXPECT_EQ(o.getComponent<Middle>(), &plain);
    EXPECT_EQ(o.getComponent<Plain>(), &plain);
    EXPECT_EQ(o.getComponent<Other>(), nullptr);
    ASSERT_NE(o.getComponent<Speaker>(), nullptr);
    EXPECT_EQ(o.getComponent<Speaker>()->volume(), 3);
    // Each component matches the common base once, the circle and the plain one.
    EXPECT_EQ(o.getComponents<engine::Component>().size(), 2u);
    EXPECT_TRUE(o.getComponents<Other>().empty());
    // The object is really a Plain, but it reports the name of its nearest base made with
    // ComponentOf.
    EXPECT_EQ(o.getComponent<Middle>()->typeName(), "Middle");
}

} // namespace kinds

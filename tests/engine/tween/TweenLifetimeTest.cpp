/*
 * Checks how long tweens live compared with the objects, components and engine they depend on.
 * Most tests start a tween, step a few frames, destroy or kill something, then step on and make
 * sure no callback or setter runs again. Others change the set of tweens from inside a callback,
 * while a pass is under way.
 */
#include "TweenFixture.hpp"

#include <gmock/gmock.h>

using engine::GameObject;
using engine::Vec3;
using engine::tween::Ease;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using TweenLifetimeTest = tweentest::TweenTest;

// Something that owns a value a tween writes through a setter.
struct Counter : engine::ComponentOf<Counter> {
    float shown = 0;
};

TEST_F(TweenLifetimeTest, DestroyingTheTargetEndsItsTweensWithoutAnotherCallback) {
    GameObject& o = object();
    auto handle = tweens.moveX(o, 10, 1.0).onUpdate(note("update")).onComplete(note("complete"));
    t.step(2);
    // Drops the updates from the two frames already played, so whatever appears later came after
    // the destruction.
    journal.clear();
    engine().destroy(o);
    EXPECT_FALSE(tweens.isTweening(o)) << "gone from the moment destruction is asked for";
    EXPECT_FALSE(handle.active());
    t.advance(2);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(tweens.count(), 0u);
    EXPECT_FALSE(tweens.kill(handle.id(), true)) << "nothing left to complete";
}

// Only the panel is destroyed, yet the child's tween has to end with it.
TEST_F(TweenLifetimeTest, DestroyingAnAncestorEndsTheTweensOfItsChildren) {
    GameObject& panel = object("Panel");
    GameObject& child = engine().createObject("Child", &panel);
    tweens.scale(child, 2, 1.0).onUpdate(note("update"));
    t.step();
    engine().destroy(panel);
    journal.clear();
    t.step(3);
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(TweenLifetimeTest, SetterTweensDieWithTheirOwnerComponent) {
    GameObject& o = object();
    auto& counter = o.addComponent<Counter>();
    int writes = 0;
    // The setter holds a raw pointer: only the tween's death keeps it from dangling.
    Counter* raw = &counter;
    tweens.value(counter, 0, 100, 1.0, [raw, &writes](float v) {
        raw->shown = v;
        ++writes;
    });
    t.step(3);
    EXPECT_EQ(writes, 3);
    engine().destroy(counter);
    t.step(); // the component goes at the end of this frame
    // The count is taken after the component has gone, so a write during its last frame is allowed
    // but none after it.
    const int written = writes;
    t.step(3);
    EXPECT_EQ(writes, written);
    EXPECT_TRUE(o.alive());
}

TEST_F(TweenLifetimeTest, ColourAndIntegerTweensStopWhenTheirOwnerObjectDies) {
    GameObject& o = object();
    int colourWrites = 0;
    int steps = 0;
    tweens.color(o, engine::Color::white(), engine::Color::clear(), 1.0,
                 [&](engine::Color) { ++colourWrites; });
    // Both setters capture locals by reference and may run only in the one frame before the owner
    // is destroyed.
    tweens.integer(o, 0, 1000, 1.0, [&](int) { ++steps; });
    t.step();
    engine().destroy(o);
    t.advance(2);
    EXPECT_EQ(colourWrites, 1);
    EXPECT_EQ(steps, 1);
}

TEST_F(TweenLifetimeTest, TweensStartedFromOnCompleteBeginOnTheNextFrame) {
    GameObject& o = object();
    std::function<void(int)> chain = [&](int left) {
        // The callback copies left because that parameter is gone by the time it runs, while chain
        // and o outlive the whole test and can be held by reference.
        tweens.moveX(o, static_cast<float>(left), 0.1).ease(Ease::Linear).onComplete([&, left] {
            journal.push_back("done " + std::to_string(left) + "@" + std::to_string(frame()));
            if (left > 1) {
                chain(left - 1);
            }
        });
    };
    chain(3);
    t.advance(2);
    // Six frames each: the next one gets the following frame's time in full, so none is lost.
    EXPECT_THAT(journal, ElementsAre("done 3@6", "done 2@12", "done 1@18"));
    EXPECT_EQ(position(o).x, 1);
}

// A's callback ends B's tween, ends its own while it is completing, and adds a hundred more. The
// pass must cope with its list shrinking and growing under it.
TEST_F(TweenLifetimeTest, CallbacksMayKillAndStartTweensDuringThePass) {
    GameObject& a = object("A");
    GameObject& b = object("B");
    GameObject& c = object("C");
    tweens.moveX(a, 1, 0.1).onComplete([&] {
        tweens.killAll(b);
        tweens.killAll(a);
        for (int i = 0; i < 100; ++i) {
            tweens.moveY(c, static_cast<float>(i), 0.1);
        }
    });
    tweens.moveX(b, 1, 1.0).onUpdate(note("B"));
    t.advance(0.1);
    journal.clear();
    t.advance(0.5);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_FALSE(tweens.isTweening(c));
}

// The fixture has already installed the tweens once, so this second call must return the same
// object, which is also the one held by the services and the stage slot.
TEST_F(TweenLifetimeTest, InstallIsIdempotentAndFillsTheTweenStage) {
    engine::tween::Tweens& again = engine::tween::install(engine());
    EXPECT_EQ(&again, &tweens);
    EXPECT_EQ(engine().services().get<engine::tween::Tweens>(), &tweens);
    EXPECT_EQ(engine().stages().tweens, &tweens);
}

TEST_F(TweenLifetimeTest, TearingTheEngineDownWithTweensRunningIsQuiet) {
    GameObject& o = object();
    tweens.moveX(o, 1, 5.0).onComplete(note("complete"));
    t.step();
    // The tween still has almost five seconds to run; tearing down must drop it without treating
    // it as complete.
    t.restart();
    EXPECT_THAT(journal, IsEmpty());
}

} // namespace

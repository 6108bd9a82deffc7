/*
 * Registers small scenes and checks the order in which one replaces another, what survives the
 * change, and which builder a name leads to. Scene builders create objects whose probes write
 * their life-cycle events to a shared journal. A load asked for outside a frame is done when the
 * call returns, while one asked for during an update waits for the end of that frame. The keeper
 * component shows how a singleton outlives a load and how a second one gives way to it.
 */
#include "engine/Singleton.hpp"
#include "tests/testkit/Probe.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using testkit::Probe;

namespace {

struct Keeper : engine::ComponentOf<Keeper> {
    // Shared by all tests of the program, so it outlives each engine; the reference has to read as
    // null once its component is gone.
    inline static engine::Ref<Keeper> instance;
    bool won = false;
    // True for the first claimant, whose object then survives scene loads; a later one gets false
    // and its object is destroyed.
    void awake() override { won = engine::claimSingleton(*this, instance); }
};

class SceneTest : public testkit::EngineTest {
protected:
    // Handed to each probe the builders create, so events of the old and the new scene land in one
    // list in their real order.
    Probe::Journal journal = testkit::makeJournal();
    void SetUp() override {
        engine().registerScene("one", [this](engine::Engine& e) {
            e.createObject("Keeper").addComponent<Keeper>();
            e.createObject("OneOnly").addComponent<Probe>(journal, "one");
        });
        engine().registerScene("two", [this](engine::Engine& e) {
            e.createObject("Keeper").addComponent<Keeper>();
            e.createObject("TwoOnly").addComponent<Probe>(journal, "two");
        });
    }
};

TEST_F(SceneTest, LoadInAFrameTakesEffectAtItsEndKeepingTheSurvivors) {
    engine().loadScene("one");
    EXPECT_EQ(engine().sceneName(), "one");
    t.step();
    engine::Ref<Keeper> first = Keeper::instance;
    ASSERT_TRUE(first);

    // Its update runs inside a frame, which is what makes the load wait for the end of that frame.
    struct Loader : engine::ComponentOf<Loader> {
        void update() override { engine().loadScene("two"); }
    };
    engine().find("OneOnly")->addComponent<Loader>();
    journal->clear();
    t.step();
    EXPECT_EQ(engine().sceneName(), "two");
    EXPECT_EQ(engine().find("OneOnly"), nullptr);
    ASSERT_NE(engine().find("TwoOnly"), nullptr);
    // The first keeper survived; the second destroyed itself.
    EXPECT_EQ(Keeper::instance, first);
    // The new scene was built at the end of the previous step; this one gives it its start and
    // first update.
    t.step();
    EXPECT_EQ(engine().findObjectsOfType<Keeper>().size(), 1u);
    // The old probe still gets the update of the frame that asked for the load. Its teardown is
    // complete before the new probe awakes.
    EXPECT_THAT(*journal, ElementsAre("one.update", "one.onDisable", "one.onDestroy", "two.awake",
                                      "two.onEnable", "two.start", "two.update"));
}

TEST_F(SceneTest, SecondSingletonDestroysItself) {
    auto& a = engine().createObject("A").addComponent<Keeper>();
    auto& b = engine().createObject("B").addComponent<Keeper>();
    EXPECT_TRUE(a.won);
    EXPECT_FALSE(b.won);
    // The loser's object is removed during a step, so it may still be found before this line.
    t.step();
    EXPECT_EQ(engine().find("B"), nullptr);
    EXPECT_EQ(Keeper::instance.get(), &a);
    EXPECT_TRUE(engine().find("A")->survivesSceneLoad());
}

TEST_F(SceneTest, SingletonReadsNullOnceItsEngineIsGone) {
    engine().createObject("A").addComponent<Keeper>();
    ASSERT_TRUE(Keeper::instance);
    // Replaces the engine, and the static reference must not keep pointing into the old one, or
    // the next keeper could not win its claim.
    t.restart();
    EXPECT_FALSE(Keeper::instance);
    auto& next = engine().createObject("A").addComponent<Keeper>();
    EXPECT_TRUE(next.won);
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndNothingChanges) {
    engine().loadScene("one");
    engine().loadScene("nowhere");
    EXPECT_EQ(engine().sceneName(), "one");
    EXPECT_TRUE(t.logHas("scene \"nowhere\" is not registered"));
    EXPECT_NE(engine().find("OneOnly"), nullptr);
}

TEST_F(SceneTest, BuilderFieldsAreSetBeforeAwake) {
    int seen = -1;
    engine().registerScene("fields", [&](engine::Engine& e) {
        auto& p = e.createObject("P").addComponent<Probe>();
        p.value = 5;
        struct Peek : engine::ComponentOf<Peek> {
            engine::Ref<Probe> probe;
            int* out = nullptr;
            // Works only if awake waits until the builder has set both fields: they are assigned
            // after addComponent returns, and out is null until then.
            void awake() override { *out = probe->value; }
        };
        auto& peek = e.createObject("Peek").addComponent<Peek>();
        peek.out = &seen;
        peek.probe = p;
    });
    engine().loadScene("fields");
    EXPECT_EQ(seen, 5);
}

} // namespace

// A family is a function that lists many scenes at once. It is called on the first name that the
// plain scenes do not know, and its result is kept, so the later lookups leave the count at 1.
TEST_F(SceneTest, AFamilyIsListedOnlyWhenANameBeyondThePlainOnesIsAskedFor) {
    int listings = 0;
    engine().registerSceneFamily([this, &listings] {
        ++listings;
        std::vector<std::pair<std::string, engine::SceneBuilder>> scenes;
        scenes.emplace_back("level1", [this](engine::Engine& e) {
            e.createObject("Level").addComponent<Probe>(journal, "level1");
        });
        // Clashes on purpose with the plain scene of that name, which must win even after the
        // family has been listed.
        scenes.emplace_back("one", [](engine::Engine& e) { e.createObject("NotOne"); });
        return scenes;
    });
    engine().loadScene("one");
    EXPECT_EQ(listings, 0) << "a plain scene needs no family";
    EXPECT_NE(engine().find("OneOnly"), nullptr);
    engine().loadScene("level1");
    EXPECT_NE(engine().find("Level"), nullptr);
    engine().loadScene("one");
    EXPECT_EQ(engine().find("NotOne"), nullptr) << "the plain builder keeps its name";
    EXPECT_EQ(engine().scenes().find("nothing"), nullptr);
    EXPECT_THAT(engine().scenes().names(), ElementsAre("level1", "one", "two"));
    EXPECT_EQ(listings, 1);
}

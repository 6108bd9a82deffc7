/*
 * Checks which templates the ball generator copies, where it puts the copies and when. The fixture
 * gives it sixty numbered templates, and the tests follow correctCounterArray, the index of the
 * next template, as it runs down from the end of the list. Initial balls come with the first step,
 * later ones as simulated time advances.
 */
#include "BallFixture.hpp"
#include "ballgame/Names.hpp"
#include "ballgame/ballsGenerator.hpp"

#include <optional>

namespace balltest {
namespace {

class GeneratorTest : public BallTest {
protected:
    ballgame::ballsGenerator& generator(int initial, int sizeClass = 1) {
        std::optional<engine::Engine::BuildScope> build(engine());
        engine::GameObject& templates = object("templates");
        // The templates hang under an inactive parent, so they take no part in the scene
        // themselves.
        templates.setActive(false);
        auto& g = add<ballgame::ballsGenerator>(ballgame::names::kBallsGenerator);
        g.gameObject().transform().localPosition = {0, 3, -1};
        g.numeroQueCaenAlPrincipio = initial;
        g.tamanoBola = sizeClass;
        g.generationTime = 2;
        g.ballsArray.clear();
        for (int i = 0; i < 60; ++i) {
            g.ballsArray.emplace_back(object("ball" + std::to_string(i), &templates));
        }
        build.reset();
        return g;
    }
    // Looks a copy up by the name of its template; null means that this template has not been used
    // yet.
    engine::GameObject* copyOf(const engine::Ref<engine::GameObject>& original) {
        return engine().find(original->name() + "(Clone)");
    }
};

TEST_F(GeneratorTest, ThreeInitialBallsTakeTheLastTemplatesOfTheShuffledList) {
    auto& g = generator(3);
    t.step();
    // Each row holds a template index and the expected x and y. The first two heights are the
    // generator's own 3, and the third ball starts 1.5 higher.
    const std::tuple<int, float, float> places[] = {
        {59, 0.71f, 3}, {58, -2.06f, 3}, {57, 1.5f, 4.5f}};
    for (auto [index, x, y] : places) {
        engine::GameObject* ball = copyOf(g.ballsArray[static_cast<std::size_t>(index)]);
        ASSERT_NE(ball, nullptr) << index;
        EXPECT_FLOAT_EQ(ball->transform().localPosition.x, x);
        EXPECT_FLOAT_EQ(ball->transform().localPosition.y, y);
        EXPECT_FLOAT_EQ(ball->transform().localPosition.z, -1);
        EXPECT_FLOAT_EQ(ball->transform().localScale.x, 0.47f);
    }
    // Indices 59, 58 and 57 are used up, so 56 is next and must not have a copy yet.
    EXPECT_EQ(g.correctCounterArray, 56);
    EXPECT_EQ(copyOf(g.ballsArray[56]), nullptr);
    // The first timed ball is there after 5.05 seconds; the next needs only 2.05 more, just over
    // the generationTime of 2. Its x is checked as a range because it is not fixed.
    t.advance(5.05);
    engine::GameObject* first = copyOf(g.ballsArray[56]);
    ASSERT_NE(first, nullptr);
    EXPECT_GE(first->transform().localPosition.x, -2);
    EXPECT_LE(first->transform().localPosition.x, 2);
    EXPECT_FLOAT_EQ(first->transform().localPosition.y, 3);
    t.advance(2.05);
    EXPECT_NE(copyOf(g.ballsArray[55]), nullptr);
}

TEST_F(GeneratorTest, OneInitialBallStandsInTheMiddle) {
    auto& g = generator(1);
    t.step();
    engine::GameObject* ball = copyOf(g.ballsArray[59]);
    ASSERT_NE(ball, nullptr);
    EXPECT_FLOAT_EQ(ball->transform().localPosition.x, 0);
    EXPECT_EQ(g.correctCounterArray, 58);
}

TEST_F(GeneratorTest, APausedChainStopsAndTheTemplatesRunOut) {
    auto& g = generator(14);
    t.step();
    // Fourteen initial balls take indices 59 down to 46, which leaves 45.
    EXPECT_EQ(g.correctCounterArray, 45);
    g.isInGeneration = false;
    t.advance(5.1);
    EXPECT_EQ(g.correctCounterArray, 45);
    g.isInGeneration = true;
    // Index 0 is the last template. The first call uses it and moves to -1; the second finds
    // nothing left and must not go lower.
    g.correctCounterArray = 0;
    g.generateBalls();
    g.generateBalls();
    EXPECT_EQ(g.correctCounterArray, -1);
}

TEST(GeneratorSizeTest, SizeClasses) {
    EXPECT_FLOAT_EQ(ballgame::ballsGenerator::sizeFor(1, 9), 0.47f);
    EXPECT_FLOAT_EQ(ballgame::ballsGenerator::sizeFor(2, 9), 0.54f);
    EXPECT_FLOAT_EQ(ballgame::ballsGenerator::sizeFor(3, 9), 0.65f);
    // Class 4 has no size of its own here, so the second argument comes back unchanged.
    EXPECT_FLOAT_EQ(ballgame::ballsGenerator::sizeFor(4, 9), 9);
}

} // namespace
} // namespace balltest

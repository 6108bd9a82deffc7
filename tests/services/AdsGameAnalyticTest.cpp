/*
 * Runs the analytics component on a bare test engine and checks the single "GameOver" event it
 * sends about a second after it first runs. The fake service records events in order, so the test
 * can read the names and values of the parameters.
 */
#include "engine/Engine.hpp"
#include "platform/FakeAnalytics.hpp"
#include "services/GameAnalyticJuego.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <gtest/gtest.h>

namespace {

class AdsGameAnalyticTest : public testkit::EngineTest {};

TEST_F(AdsGameAnalyticTest, SendsGameOverWithThePlayersFiguresASecondAfterItFirstRuns) {
    auto analytics = std::make_shared<platform::FakeAnalytics>();
    engine().services().set<platform::Analytics>(analytics);
    auto& game = engine().createObject("Analytics").addComponent<services::GameAnalyticJuego>();
    // Only the life is set here; the 10 and "pepe" expected below are the component's own
    // defaults.
    game.playerLife = 7;
    t.advance(0.9);
    EXPECT_TRUE(analytics->events().empty());
    t.advance(0.2);
    EXPECT_TRUE(t.logHas("Game Over!!!"));
    // An assertion that stops the test, since the next line indexes the list.
    ASSERT_EQ(analytics->events().size(), 1u);
    const auto& event = analytics->events()[0];
    EXPECT_EQ(event.name, "GameOver");
    ASSERT_EQ(event.parameters.size(), 3u);
    EXPECT_EQ(event.parameters[0].name, "Vida_Jugador");
    EXPECT_EQ(event.parameters[0].value, platform::AnalyticsValue{std::int64_t{7}});
    EXPECT_EQ(event.parameters[1].name, "Munición");
    EXPECT_EQ(event.parameters[1].value, platform::AnalyticsValue{std::int64_t{10}});
    EXPECT_EQ(event.parameters[2].name, "NombreJugador");
    EXPECT_EQ(event.parameters[2].value, platform::AnalyticsValue{std::string("pepe")});
}

// No analytics service is registered, so the component must cope with its absence and still log.
TEST_F(AdsGameAnalyticTest, WithoutAnAnalyticsServiceOnlyTheLogLineIsWritten) {
    engine().createObject("Analytics").addComponent<services::GameAnalyticJuego>();
    t.advance(1.1);
    EXPECT_TRUE(t.logHas("Game Over!!!"));
}

} // namespace

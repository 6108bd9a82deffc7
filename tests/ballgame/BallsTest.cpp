/*
 * Plays single moments of a level on a hand-built scene and checks what happens to the balls, the
 * score and the end of the level. The fixture creates the objects the balls look up, steps once
 * and then stops the question driver, so each test decides the current answer by writing
 * tempQuestionId. Balls come from ball() and are then touched, moved or reached through hub
 * messages. Simulated time moves only through step() and advance(), so the results are read
 * between known moments.
 */
#include "BallFixture.hpp"
#include "ballgame/ConfiEscena.hpp"
#include "ballgame/Names.hpp"
#include "ballgame/activaPopUpMojonero.hpp"
#include "ballgame/ballsGenerator.hpp"
#include "ballgame/controlEfectos.hpp"
#include "ballgame/destructorGameOver.hpp"
#include "ballgame/iconBall.hpp"
#include "ballgame/magics.hpp"
#include "ballgame/magnet.hpp"
#include "ballgame/questionGenerator.hpp"
#include "ballgame/scoreControll.hpp"
#include "ballgame/settingEnJuego.hpp"
#include "engine/physics/CircleCollider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "shell/PopupOpener.hpp"

#include <optional>

namespace balltest {
namespace {

using ballgame::iconBall;

// The objects the balls look up, in a world with gravity and a floor far below.
class BallsTest : public BallTest {
protected:
    BallsTest() {
        engine::physics::PhysicsWorld::install(engine());
        // The scope sits in an optional so that reset() can end it before the first step, once all
        // the objects and their fields are in place.
        std::optional<engine::Engine::BuildScope> build(engine());
        add<ballgame::ConfiEscena>(ballgame::names::kConfigurador).ponerIconosDerechos = false;
        add<ballgame::settingEnJuego>(ballgame::names::kControladorSetting);
        score = &add<ballgame::scoreControll>(ballgame::names::kControlScore);
        score->ballCountDown = 10;
        generator = &add<ballgame::ballsGenerator>(ballgame::names::kBallsGenerator);
        // The template list stays empty because the tests make their balls themselves with ball().
        generator->ballsArray.clear();
        generator->tamanoBola = 1;
        driver = &add<ballgame::questionGenerator>(ballgame::names::kQuestionGenerator);
        powers = &add<ballgame::magics>(ballgame::names::kControlMagic);
        auto& effects = add<ballgame::controlEfectos>(ballgame::names::kControlEfectos);
        engine::GameObject& marker = object("magnetObjetive");
        marker.setTag(ballgame::names::kMagnetTag);
        marker.addComponent<ballgame::magnet>();
        // The marker stays inactive and is only handed to controlEfectos; the magnet test later
        // looks for a child named kMagnetObjetive under each pulled ball.
        marker.setActive(false);
        effects.efectoBolaIman = marker;
        build.reset();
        t.step();
        driver->pararDeHacerPreguntas = true; // no questions of its own
    }
    // Makes a ball and steps once, so it has already lived one step when the caller gets it.
    // Gravity is off, which keeps it at the height a test chose; the tests about losing depend on
    // that height.
    engine::GameObject& ball(int id, engine::Vec3 at = {0, -3, 0}) {
        std::optional<engine::Engine::BuildScope> build(engine());
        engine::GameObject& o = object("ball " + std::to_string(id));
        o.transform().localPosition = at;
        o.addComponent<engine::physics::Rigidbody>().useGravity = false;
        o.addComponent<engine::physics::CircleCollider>().radius = 0.47f;
        o.addComponent<iconBall>().ballId = id;
        build.reset();
        t.step();
        return o;
    }
    // Needs an object that has an iconBall, since the result of the lookup is dereferenced
    // unchecked.
    iconBall& of(engine::GameObject& o) { return *o.getComponent<iconBall>(); }

    ballgame::scoreControll* score = nullptr;
    ballgame::ballsGenerator* generator = nullptr;
    ballgame::questionGenerator* driver = nullptr;
    ballgame::magics* powers = nullptr;
};

TEST_F(BallsTest, AWronglyTouchedSmallBallGrowsThroughItsStages) {
    iconBall& b = of(ball(1));
    ASSERT_FLOAT_EQ(b.tempX, 0.47f);
    struct Stage {
        int frames;
        float scale, radius, tolerance;
    };
    // Scale and radius grow alike only in the first stage. In the last one the scale gains 0.35
    // over 70 frames, 0.005 a frame, while the radius gains 0.07, a fifth of that.
    const Stage stages[] = {{37, 0.83f, 0.83f, 1e-4f},
                            {29, 0.965f, 0.9605f, 1e-4f},
                            {37, 1.15f, 1.0003f, 1e-3f},
                            {71, 1.505f, 1.071f, 1e-3f},
                            {70, 1.855f, 1.141f, 1e-3f}};
    int state = 0;
    for (const Stage& s : stages) {
        b.touch();
        int frames = 0;
        // The growth is driven by hand to count its frames. The cap of 500 ends the loop if
        // growBall never clears, and the frame count then fails the test.
        while (b.growBall && frames < 500) {
            b.growOneFrame();
            ++frames;
        }
        ++state;
        EXPECT_EQ(frames, s.frames) << "stage " << state - 1;
        EXPECT_NEAR(b.tempX, s.scale, s.tolerance) << "stage " << state - 1;
        EXPECT_NEAR(b.tempR, s.radius, s.tolerance) << "stage " << state - 1;
        EXPECT_EQ(b.growState, state);
    }
    // No question was set to this ball's id, so each of the five touches counts as a mistake.
    EXPECT_EQ(score->bolasErroneas, 5);
    EXPECT_FLOAT_EQ(b.gameObject().transform().localScale.x, b.tempX);
    EXPECT_FLOAT_EQ(b.gameObject().getComponent<engine::physics::CircleCollider>()->radius,
                    b.tempR);
}

TEST_F(BallsTest, ABallOfTheLastStageNeverLoses) {
    // Height 9 is far above the 2 that ends the level for a ball of stage 1 in the next test, so
    // only the stage can be what spares this one.
    iconBall& b = of(ball(1, {0, 9, 0}));
    b.growState = 5;
    b.gameOverComprobation = true;
    t.step(10);
    EXPECT_TRUE(engine().find("ball 1"));
    EXPECT_FALSE(powers->partidaAcabada);
}

TEST_F(BallsTest, ABallAboveItsLimitEndsTheLevel) {
    iconBall& b = of(ball(1, {0, 2.0f, 0}));
    b.growState = 1;
    b.gameOverComprobation = true;
    // Losing has three effects to check together: the ball is gone, the generator stops and the
    // level is marked as over.
    t.step(2);
    EXPECT_EQ(engine().find("ball 1"), nullptr);
    EXPECT_FALSE(generator->isInGeneration);
    EXPECT_TRUE(powers->partidaAcabada);
}

TEST_F(BallsTest, AnEarlyBallIsArmedAfterOnePointTwoFiveSeconds) {
    iconBall& b = of(ball(1));
    // The two waits enclose the limit: at 1.2 seconds the ball is not yet armed, at 1.3 it is.
    t.advance(1.2);
    EXPECT_FALSE(b.gameOverComprobation);
    t.advance(0.1);
    EXPECT_TRUE(b.gameOverComprobation);
}

TEST_F(BallsTest, AfterAWinNoBallCanLoseTheLevel) {
    iconBall& b = of(ball(1));
    // Ball 1 has to be armed first; otherwise the final check could not tell a ball disarmed by
    // the win from one that was never armed.
    t.advance(1.3);
    ASSERT_TRUE(b.gameOverComprobation);
    // With one ball left to collect and ball 2 as the answer, a single touch wins the level.
    score->ballCountDown = 1;
    driver->tempQuestionId = 2;
    of(ball(2)).touch();
    EXPECT_TRUE(score->won());
    b.gameObject().transform().localPosition = {0, 3, 0};
    t.step(3);
    EXPECT_NE(engine().find("ball 1"), nullptr);
    EXPECT_FALSE(b.gameOverComprobation);
}

TEST_F(BallsTest, ABallTurnsUprightTheShortWayUnlessItMayNot) {
    iconBall& b = of(ball(1));
    b.tempoRotBola = 0.4f;
    b.gameObject().transform().localRotation = 340;
    b.ponerDerechoIconos();
    // Half of the 0.4 seconds has passed. A steady turn from 340 to 360 would stand at 350 now, so
    // a smaller angle shows the slow start.
    t.advance(0.2);
    float halfway = b.gameObject().transform().localRotation;
    EXPECT_GT(halfway, 340); // towards 360, not back through 180
    EXPECT_LT(halfway, 350); // easing in: slow at first
    t.advance(0.3);
    // The angle ends at 360 and is not wrapped to 0, so comparing it with 0 would fail.
    EXPECT_NEAR(b.gameObject().transform().localRotation, 360, 1e-3);
    iconBall& fixed = of(ball(2));
    fixed.desactivarRotacion = true;
    fixed.gameObject().transform().localRotation = 90;
    fixed.ponerDerechoIconos();
    t.advance(0.5);
    EXPECT_FLOAT_EQ(fixed.gameObject().transform().localRotation, 90);
}

TEST_F(BallsTest, OneMagnetPullsEveryAnswerBall) {
    engine::GameObject& first = ball(5, {-1, -3, 0});
    engine::GameObject& second = ball(5, {1, -2, 0});
    engine::GameObject& other = ball(6, {0, -3, 0});
    driver->tempQuestionId = 5;
    // One message has to catch both balls with id 5. While pulled they are kinematic and their
    // colliders are off.
    engine().hub().post(ballgame::names::kCreateMagnetEffect);
    for (engine::GameObject* o : {&first, &second}) {
        EXPECT_TRUE(of(*o).pulledByMagnet());
        EXPECT_TRUE(o->getComponent<engine::physics::Rigidbody>()->isKinematic());
        EXPECT_FALSE(o->getComponent<engine::physics::CircleCollider>()->enabled());
        EXPECT_NE(o->findChild(ballgame::names::kMagnetObjetive), nullptr);
    }
    EXPECT_FALSE(of(other).pulledByMagnet());
    t.advance(1.3);
    // Both answers count, 10 - 2 = 8. They share a name, so finding no "ball 5" means that both
    // are gone.
    EXPECT_EQ(score->ballCountDown, 8);
    EXPECT_EQ(engine().find("ball 5"), nullptr);
    EXPECT_NE(engine().find("ball 6"), nullptr);
}

TEST_F(BallsTest, APulledBallWhoseQuestionWentReturnsToPlay) {
    engine::GameObject& o = ball(5, {-1, -3, 0});
    driver->tempQuestionId = 5;
    engine().hub().post(ballgame::names::kCreateMagnetEffect);
    t.advance(0.5);
    // The answer changes in mid-pull. The total of 1.5 seconds is longer than the 1.3 in which the
    // previous test collects its balls, so the pull has had time to end.
    driver->tempQuestionId = 7; // the wings asked another question
    t.advance(1);
    ASSERT_NE(engine().find("ball 5"), nullptr);
    EXPECT_FALSE(of(o).pulledByMagnet());
    EXPECT_FALSE(o.getComponent<engine::physics::Rigidbody>()->isKinematic());
    EXPECT_TRUE(o.getComponent<engine::physics::CircleCollider>()->enabled());
    // The interrupted pull counts neither as a mistake nor as a collected ball.
    EXPECT_EQ(score->bolasErroneas, 0);
    EXPECT_EQ(score->ballCountDown, 10);
}

TEST_F(BallsTest, TheEndRemovesTheBallsOnceEvenWhenWinAndGameOverBothCome) {
    std::optional<engine::Engine::BuildScope> build(engine());
    engine::GameObject& winTemplate = object("win popup");
    winTemplate.setActive(false);
    auto& opener = object("win opener").addComponent<shell::PopupOpener>();
    opener.popupPrefabWin = winTemplate;
    auto& popups = object("popups").addComponent<ballgame::activaPopUpMojonero>();
    popups.popUpWin = opener.gameObject();
    score->gestorMojoneroPopupWin = popups.gameObject();
    auto& end = add<ballgame::destructorGameOver>("destructor");
    end.scoreControll = score->gameObject();
    end.tiempoDestruirEsferas = 0.1f;
    build.reset();
    ball(1);
    ball(2);
    t.step();
    // Touching ball 3 wins the level, and the game-over message follows at once, before any step,
    // so both endings are pending together.
    score->ballCountDown = 1;
    driver->tempQuestionId = 3;
    of(ball(3)).touch();
    engine().hub().post(ballgame::names::kGameOverGenerated);
    t.advance(2);
    EXPECT_EQ(engine().find("ball 1"), nullptr);
    EXPECT_EQ(engine().find("ball 2"), nullptr);
    int copies = 0;
    // find() would only tell whether a copy exists. Going through the roots counts them, each
    // match adding one, so a second win popup would show.
    for (std::size_t i = 0; i < engine().rootCount(); ++i) {
        copies += engine().root(i).name() == "win popup(Clone)";
    }
    EXPECT_EQ(copies, 1);
}

} // namespace
} // namespace balltest

/*
 * Runs one ball from its creation to its removal. awake takes its size and settings from scene
 * objects, start finds the other controllers and joins the hub, and after that touches, contacts,
 * notifications and update act on it. A wrong touch only sets growBall; update does the growing,
 * frame by frame, and growState selects both the growth row and the height limit. A ball above its
 * limit while gameOverComprobation is set posts the game over and destroys itself. However a ball
 * goes, onDestroy decides whether a new question is asked for.
 */
#include "ballgame/iconBall.hpp"

#include "ballgame/ConfiEscena.hpp"
#include "ballgame/Names.hpp"
#include "ballgame/SceneParts.hpp"
#include "ballgame/ballsGenerator.hpp"
#include "ballgame/controlEfectos.hpp"
#include "ballgame/magics.hpp"
#include "ballgame/questionGenerator.hpp"
#include "ballgame/scoreControll.hpp"
#include "ballgame/settingEnJuego.hpp"
#include "engine/Engine.hpp"
#include "engine/physics/CircleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/tween/Tweens.hpp"

#include <cmath>

namespace ballgame {
namespace {

// Steps are added once per frame while the value is below its limit, so a value can end up to one
// step past it.
struct StageRow {
    float scaleStep, scaleLimit, radiusStep, radiusLimit;
    float endScale; // the stage also ends when the scale reaches this (0: only the radius)
    float endRadius;
};

// Stage 0 has two rows: the second takes over once the scale has passed 0.82.
constexpr StageRow kStageZeroSmall{0.01f, 0.82f, 0.01f, 0.82f, 0, 0.83f};
constexpr StageRow kStageZeroLarge{0.01f, 0.73f, 0.01f, 0.74f, 0, 0.74f};
// Indexed by growState. In the last two rows the scale usually decides: from 1.15 to 1.5 takes
// about 70 frames, in which the radius gains only about 0.07 and stays well short of 1.2.
constexpr StageRow kStages[] = {kStageZeroSmall,
                                {0.005f, 0.96f, 0.0045f, 0.96f, 0, 0.96f},
                                {0.005f, 1.18f, 0.001075f, 1.0f, 0, 1.0f},
                                {0.005f, 1.5f, 0.001f, 1.2f, 1.5f, 1.2f},
                                {0.005f, 1.85f, 0.001f, 1.25f, 1.85f, 1.25f}};

engine::tween::Tweens* tweensOf(engine::Engine& e) {
    return e.services().get<engine::tween::Tweens>();
}

} // namespace

void iconBall::declareOperations(engine::OperationTable& table) {
    table.add(names::kFindBallWithQuestion, &iconBall::findBallWithQuestion);
    table.add(names::kGameOverGenerated, &iconBall::gameOverGenerated);
    table.add(names::kGeneratedYouWin, &iconBall::generatedYouWin);
    table.add(names::kCreateMagnetEffect, &iconBall::createMagnetEffect);
    table.add("ponerDerechoIconos", &iconBall::ponerDerechoIconos);
    table.add("changeQuestion", &iconBall::changeQuestion);
    table.add("growBallByFail", &iconBall::growBallByFail);
    table.add("comprobarGameOverBolasNoIniciales", &iconBall::comprobarGameOverBolasNoIniciales);
}

// A radius of 0.48 gives the look a scale of 0.96. A missing collider or look is skipped, and the
// rest is still applied.
void iconBall::resize(engine::GameObject& ball, float scale, float radius) {
    ball.transform().localScale = {scale, scale, 1};
    if (auto* collider = ball.getComponent<engine::physics::CircleCollider>()) {
        collider->radius = radius;
    }
    // The ball's look, drawn one unit wide, covers its collider.
    if (engine::GameObject* look = ball.findChild(kLook)) {
        look->transform().localScale = {2 * radius, 2 * radius, 1};
    }
}

void iconBall::awake() {
    if (auto* body = getComponent<engine::physics::Rigidbody>()) {
        body->freezeRotation = false;
    }
    transformDeBola = &gameObject();
    if (!source) {
        source = getComponent<engine::audio::AudioSource>();
    }
    if (auto* effects = parts::named<ballgame::controlEfectos>(engine(), names::kControlEfectos)) {
        magnetStar = effects->efectoBolaIman;
    }
    configuradorDeEscena = engine().find(names::kConfigurador);
    if (auto* generator =
            parts::named<ballgame::ballsGenerator>(engine(), names::kBallsGenerator)) {
        // Growth counts from these three values, so they must start at the ball's real size;
        // without a generator they stay at 0.48.
        tempX = tempY = tempR = generator->tamanoBolaFinal;
    }
    if (auto* config = parts::of<ConfiEscena>(configuradorDeEscena)) {
        tempoRotBola = config->tiempoRotacionBolas;
    }
}

void iconBall::start() {
    controlEfectos = engine().find(names::kControlEfectos);
    if (auto* effects = parts::of<ballgame::controlEfectos>(controlEfectos)) {
        efectoBolaExplota = effects->efectoBolaPulsadaCorrecta;
    }
    questionGenerator = engine().find(names::kQuestionGenerator);
    ballsGenerator = engine().find(names::kBallsGenerator);
    controlScore = engine().find(names::kControlScore);
    controladorSettingEnJuego = engine().find(names::kControladorSetting);
    magicsControl = engine().find(names::kControlMagic);
    engine::NotificationHub& hub = engine().hub();
    for (const char* name : {names::kFindBallWithQuestion, names::kGameOverGenerated,
                             names::kGeneratedYouWin, names::kCreateMagnetEffect}) {
        hub.addObserver(*this, name);
    }
    auto* score = parts::of<scoreControll>(controlScore);
    // Below 2 the ball is armed by a timer; from 2 upwards onContactBegin arms it at the first
    // hard contact instead.
    if (score && score->tiempoEnCompletarFase < 2) {
        startRoutine(armAfterDelay());
    }
    if (activarEsferaDeAtras) {
        engine::showIfAlive(esferaDeAtrasObjeto, true);
    }
    popUpMojonero = engine().find(names::kArranquePopUp);
}

engine::Routine iconBall::armAfterDelay() {
    co_await engine::seconds(kArmDelay);
    // The score is looked up again because the level may have been won during the wait.
    auto* score = parts::of<scoreControll>(controlScore);
    // Balls of a level already won stay disarmed.
    if (!(score && score->won())) {
        gameOverComprobation = true;
    }
}

void iconBall::comprobarGameOverBolasNoIniciales() {
    gameOverComprobation = true;
}

bool iconBall::soundsOn() const {
    return settingEnJuego::effectsOn(controladorSettingEnJuego);
}

float iconBall::height() const {
    return parts::worldPoint(gameObject()).y;
}

void iconBall::findBallWithQuestion(const engine::Notification& notification) {
    // Data of another type gives a null pointer here, and the notification is ignored.
    const auto* wanted = std::any_cast<std::int32_t>(&notification.data);
    if (wanted && *wanted == ballId) {
        engine().hub().post(names::kBallFounded, this, std::int32_t{1});
    }
}

// The first end of the level decides how its balls go: a game over raised in the frame of the
// win does not turn the won level into a lost one.
void iconBall::gameOverGenerated(const engine::Notification&) {
    if (estadoParaDestruccion == 0) {
        estadoParaDestruccion = 2;
    }
    ballInGameOver = true;
}

void iconBall::generatedYouWin(const engine::Notification&) {
    if (estadoParaDestruccion == 0) {
        estadoParaDestruccion = 1;
    }
    if (auto* generator = parts::of<ballgame::ballsGenerator>(ballsGenerator)) {
        generator->isInGeneration = false;
    }
    ballInGameOver = true;
    // A won level cannot be lost afterwards by a ball still rising in the pile.
    gameOverComprobation = false;
}

void iconBall::burstHere() {
    parts::spawn(engine(), efectoBolaExplota, parts::worldPoint(gameObject()));
}

// Handles both a player's touch and the end of a magnet pull. Without a question driver no ball
// can be the right one, so the touch counts as wrong.
void iconBall::touch() {
    if (ballInGameOver) {
        return;
    }
    auto* driver = parts::of<ballgame::questionGenerator>(questionGenerator);
    auto* score = parts::of<scoreControll>(controlScore);
    if (driver && ballId == driver->tempQuestionId) {
        burstHere();
        if (auto* generator = parts::of<ballgame::ballsGenerator>(ballsGenerator)) {
            generator->correctSound();
        }
        // The score is updated before the ball is destroyed, since onDestroy reads ballCountDown
        // to decide whether another question is needed.
        if (score) {
            score->subtractCountDown();
        }
        engine().destroy(gameObject());
        return;
    }
    growBallByFail();
    if (score) {
        score->restarPuntuacionPorFallo();
    }
}

void iconBall::onTouchBegin(const engine::world::WorldTouch&) {
    touch();
}

void iconBall::changeQuestion() {
    if (auto* driver = parts::of<ballgame::questionGenerator>(questionGenerator)) {
        driver->showQuestion();
    }
}

void iconBall::growBallByFail() {
    // A flag, not a counter: more wrong touches during a stage do not add further stages.
    growBall = true;
    if (soundsOn() && source && bubbleError) {
        source->playOneShot(bubbleError, 0.75f);
    }
}

void iconBall::efectosBolaQueTeHacePerder() {
    burstHere();
    engine().destroy(gameObject());
}

// Advances the scale and radius by one step and closes the stage when either reaches its end. One
// wrong touch buys one stage: starting at 0.48, stage 0 takes about 35 frames, then growBall is
// cleared and growState moves on. At stage 5 nothing grows any more.
bool iconBall::growOneFrame() {
    if (growState >= kLastStage) {
        growBall = false;
        return false;
    }
    const StageRow& row = growState == 0 && tempX > 0.82f
                              ? kStageZeroLarge
                              : kStages[static_cast<std::size_t>(growState)];
    if (tempX < row.scaleLimit) {
        tempX += row.scaleStep;
        tempY += row.scaleStep;
    }
    if (tempR < row.radiusLimit) {
        tempR += row.radiusStep;
    }
    bool ended = tempR >= row.endRadius || (row.endScale > 0 && tempX >= row.endScale);
    if (ended) {
        growBall = false;
        ++growState;
    }
    resize(gameObject(), tempX, tempR);
    // resize puts tempX on both axes; this line gives the y axis its own value.
    gameObject().transform().localScale = {tempX, tempY, 1};
    return ended;
}

void iconBall::update() {
    // The stage test comes first because kHeightLimits has entries for stages 0 to 4 only. A ball
    // that grows gets a lower limit: one at height 2 is within bounds at stage 0 (2.28) but over
    // at stage 1 (1.93).
    if (gameOverComprobation && growState < kLastStage &&
        height() > kHeightLimits[static_cast<std::size_t>(growState)]) {
        gameOverComprobation = false;
        if (auto* generator = parts::of<ballgame::ballsGenerator>(ballsGenerator)) {
            generator->isInGeneration = false;
        }
        // Other armed balls above their limits can post this too; destructorGameOver acts only on
        // the first end it receives.
        engine().hub().post(names::kGameOverGenerated, this);
        efectosBolaQueTeHacePerder();
        return;
    }
    if (growBall) {
        growOneFrame();
    }
}

void iconBall::onContactBegin(const engine::physics::Contact& contact) {
    auto* score = parts::of<scoreControll>(controlScore);
    // Contacts at or above 3.2 are left out, so a ball struck there is neither heard nor armed.
    bool hard = contact.relativeSpeed > kHardContact && height() < kContactHeight;
    if (hard && soundsOn() && source && marbleColision) {
        source->playOneShot(marbleColision, 0.75f);
    }
    if (hard && score && score->tiempoEnCompletarFase >= 2 && !score->won()) {
        gameOverComprobation = true;
    }
    auto* config = parts::of<ConfiEscena>(configuradorDeEscena);
    if (config && config->ponerIconosDerechos) {
        invoke("ponerDerechoIconos", 0.5);
    }
}

void iconBall::ponerDerechoIconos() {
    if (desactivarRotacion || pulled_) {
        return;
    }
    auto* tweens = tweensOf(engine());
    if (!tweens) {
        return;
    }
    // For example, 170 degrees turns back to 0, 200 goes on to 360, and 750 returns to 720.
    float now = gameObject().transform().localRotation;
    // Upright the shortest way: to the nearest whole turn.
    float upright = 360.0f * std::round(now / 360.0f);
    tweens->rotate(gameObject(), upright, tempoRotBola).ease(engine::tween::Ease::InSine);
}

// Only the ball that answers the current question responds, and not if it is already being pulled
// or the level has ended.
void iconBall::createMagnetEffect(const engine::Notification&) {
    auto* driver = parts::of<ballgame::questionGenerator>(questionGenerator);
    if (!driver || ballId != driver->tempQuestionId || ballInGameOver || pulled_) {
        return;
    }
    if (magnetStar) {
        engine::GameObject& marker = engine().instantiate(*magnetStar, &gameObject());
        marker.transform().localPosition = {0, 0, -1};
        marker.setActive(true);
    }
    setPulled(true);
    if (auto* tweens = tweensOf(engine())) {
        // Only the transform is enlarged; tempX and tempR keep the true size, which magnetPull
        // needs if it has to put the ball back.
        engine::Vec3 s = gameObject().transform().localScale;
        tweens->scale(gameObject(), engine::Vec3{1.5f * s.x, 1.5f * s.y, 1}, 1)
            .ease(engine::tween::Ease::InOutBack);
    }
    startRoutine(magnetPull());
}

// While pulled, the ball is kinematic and its collider is off, so tweens can carry it through the
// pile; false undoes both.
void iconBall::setPulled(bool pulled) {
    pulled_ = pulled;
    if (auto* body = getComponent<engine::physics::Rigidbody>()) {
        body->setKinematic(pulled);
    }
    if (auto* collider = getComponent<engine::physics::CircleCollider>()) {
        collider->setEnabled(!pulled);
    }
}

// Brings the ball forward by 2 in z, then to x 0 and y -0.25, and after about 1.2 s in all treats
// it as touched.
engine::Routine iconBall::magnetPull() {
    auto* tweens = tweensOf(engine());
    // The question is noted before the first wait, so that a change during the pull can be noticed
    // afterwards.
    const std::int32_t pulledFor = [&] {
        auto* driver = parts::of<ballgame::questionGenerator>(questionGenerator);
        return driver ? driver->tempQuestionId : ballId;
    }();
    engine::Vec3 at = gameObject().transform().localPosition;
    if (tweens) {
        tweens->move(gameObject(), {at.x, at.y, at.z - 2}, 0.1);
    }
    co_await engine::seconds(0.2);
    if (tweens) {
        tweens->move(gameObject(), {0, -0.25f, gameObject().transform().localPosition.z}, 0.2);
    }
    co_await engine::seconds(1);
    auto* driver = parts::of<ballgame::questionGenerator>(questionGenerator);
    if (driver && driver->tempQuestionId != pulledFor) {
        // The question went (wings) while the ball was on its way: it goes back to the pile.
        if (tweens) {
            // Tweens are stopped first, or one still running could overwrite the restored size and
            // depth. Only z is put back; x and y stay where the pull left them, and physics takes
            // over from there.
            tweens->killAll(gameObject());
        }
        resize(gameObject(), tempX, tempR);
        gameObject().transform().localPosition.z = at.z;
        setPulled(false);
        co_return;
    }
    touch();
}

// Runs for a burst, a lost ball and the end-of-level removal alike. With ballCountDown at zero, no
// further question is requested.
void iconBall::onDestroy() {
    auto* score = parts::of<scoreControll>(controlScore);
    auto* driver = parts::of<ballgame::questionGenerator>(questionGenerator);
    if (score && score->ballCountDown != 0 && driver) {
        if (auto* powers = parts::of<magics>(magicsControl)) {
            // Saved before changeQuestion, so that magics gets the question that was active when
            // this ball went.
            powers->ultimaPreguntaFalloIman = driver->preguntaActiva;
        }
        changeQuestion();
    }
}

} // namespace ballgame

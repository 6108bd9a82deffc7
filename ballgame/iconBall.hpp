#pragma once

#include "engine/Component.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/ContactReceiver.hpp"
#include "engine/world/WorldTouch.hpp"

#include <cstdint>

namespace ballgame {

// One falling ball bearing an icon: bursts on the right touch, grows on a wrong one, watches its
// height for the game-over rule, can be pulled out by the magnet, turns upright after contacts,
// and asks for a new question when it goes.
class iconBall : public engine::ComponentOf<iconBall>,
                 public engine::physics::ContactReceiver,
                 public engine::world::WorldTouchReceiver {
public:
    using Object = engine::Ref<engine::GameObject>;

    // Height limits of the game-over rule by growth stage; stage 5 has none.
    static constexpr float kHeightLimits[5] = {2.28f, 1.93f, 1.79f, 1.61f, 1.25f};
    static constexpr int kLastStage = 5;
    static constexpr double kArmDelay = 1.25;
    static constexpr float kHardContact = 2;
    static constexpr float kContactHeight = 3.2f;
    // The child that holds what the ball looks like, sized to the collider.
    static constexpr const char* kLook = "Aspecto";

    bool desactivarRotacion = false;
    float tempoRotBola = 0.5f;
    std::int32_t estadoParaDestruccion = 0;
    Object transformDeBola;
    Object efectoBolaExplota;
    Object controlEfectos;
    Object controladorSettingEnJuego;
    bool activarEsferaDeAtras = false;
    Object esferaDeAtrasObjeto;
    engine::Ref<engine::audio::AudioSource> source;
    engine::audio::ClipPtr bubbleError;
    engine::audio::ClipPtr marbleColision;
    Object questionGenerator;
    Object ballsGenerator;
    Object controlScore;
    Object magicsControl;
    std::int32_t ballId = 0;
    std::int32_t growState = 0;
    bool growBall = false;
    float tempX = 0.48f;
    float tempY = 0.48f;
    float tempR = 0.48f;
    bool gameOverComprobation = false;
    bool ballInGameOver = false;
    Object magnetStar;
    bool primerToque = false;
    Object configuradorDeEscena;
    Object popUpMojonero;

    static void declareOperations(engine::OperationTable& table);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void onContactBegin(const engine::physics::Contact& contact) override;
    void onTouchBegin(const engine::world::WorldTouch& touch) override;

    void findBallWithQuestion(const engine::Notification& notification);
    void gameOverGenerated(const engine::Notification& notification);
    void generatedYouWin(const engine::Notification& notification);
    void createMagnetEffect(const engine::Notification& notification);
    void touch();
    void changeQuestion();
    void growBallByFail();
    void ponerDerechoIconos();
    void efectosBolaQueTeHacePerder();
    void comprobarGameOverBolasNoIniciales();

    // Sets a ball's look and its collider to a size.
    static void resize(engine::GameObject& ball, float scale, float radius);
    // One frame of growth; true when the stage ended in it.
    bool growOneFrame();
    bool pulledByMagnet() const { return pulled_; }

private:
    engine::Routine armAfterDelay();
    engine::Routine magnetPull();
    void setPulled(bool pulled);
    bool soundsOn() const;
    float height() const;
    void burstHere();

    bool pulled_ = false;
};

} // namespace ballgame

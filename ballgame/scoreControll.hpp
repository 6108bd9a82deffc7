#pragma once

#include "engine/Component.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/math/Color.hpp"

#include <cstdint>
#include <string>

namespace ballgame {

// The state of a level in play: the clock, the balls still to find, the coins of the level, the
// errors, the idle hint; at the win the points, stars, coins, unlocks, high scores and totals.
class scoreControll : public engine::ComponentOf<scoreControll> {
public:
    using Object = engine::Ref<engine::GameObject>;

    std::string keyNivelActual;
    std::string keyScore;
    std::string keyHighScore;
    std::string KeyCantidadNiveles;
    std::string KeyCantidadEstrellas;
    std::string KeyEstrellasNivelWin;
    std::int32_t losPuntosValen = 10;
    Object objetoEstrella1;
    Object objetoEstrella2;
    Object objetoEstrella3;
    engine::Color colorEstrellaOk = engine::Color::hex(0xFFC83D);
    engine::Color colorEstrellaNull = engine::Color::hex(0x000000, 0.25f);
    std::int32_t nivelPartidaActual = 0;
    std::int32_t valorPuntos = 0;
    std::int32_t valorMonedasAntiguas = 0;
    std::int32_t valorMonedasConseguidas = 0;
    std::int32_t valorMonedasFinales = 0;
    std::int32_t valorIconosCorrectos = 0;
    std::int32_t valorIconosIncorrectos = 0;
    std::int32_t totalBolas = 0;
    float tiempoEmpieza = 0;
    Object objetoConfiguradorEscena;
    engine::Ref<engine::audio::AudioSource> source;
    std::int32_t bolasErroneas = 0;
    float tiempoEnCompletarFase = 0;
    Object tiempoText;
    bool comenzarAContarTiempo = false;
    Object numeroBolasCorrectasText;
    Object numeroBolasIncorrectasText;
    std::int32_t multiplicadorTiempo = 1;
    // Never set: the coins of the level reach the store through the final coin write.
    std::int32_t tempMonedas = 0;
    Object contenedorPuntosScore;
    Object contenedorPuntosHighScore;
    std::int32_t numeroDeEstrellas = 0;
    Object textoMonedas;
    Object gestorMojoneroPopupWin;
    Object tiempoEnJuego;
    std::int32_t ballCountDown = 20;
    Object countDownText;
    Object pointText;
    std::int32_t monedasPartida = 0;
    Object gameOverUI;
    Object generadorEsferas;
    Object generadorPreguntas;
    float contadorTiempoCorrectas = 0;
    std::string keyNivelSiguiente;

    static constexpr float kIdleSeconds = 15;
    static constexpr std::int32_t kCoinsPerBall = 10;

    static void declareOperations(engine::OperationTable& table);

    void awake() override;
    void start() override;
    void update() override;

    void empezarPartidaPopUp();
    void EmpiezaDeVerdad();
    void subtractCountDown();
    void restarPuntuacionPorFallo();
    void youWin();
    void guardarValoresFinPartida();
    void CalcularPuntos();
    void CalcularEstrellas();
    void ActualizaHighScoreTotal();
    void ActualizaEstrellasTotales();
    void ContadorTiempoRespuestas();
    void salePop();
    void mostrarPopUp();

    // "MM : SS" of a clock in seconds.
    static std::string clockText(float seconds);
    // The points multiplier of a level won after `seconds`.
    static std::int32_t multiplierFor(float seconds);
    // Stars for a number of errors.
    static std::int32_t starsFor(std::int32_t errors);

    bool won() const { return won_; }

private:
    bool won_ = false;
};

} // namespace ballgame

/*
 * Runs the clock, the counters and the win of one level. Once play begins, each update advances
 * two timers: the time of the whole level and the time since the last counted ball. A counted ball
 * lowers the countdown and adds coins, and a countdown of zero leads to the win, which runs once.
 * The win stops the clock, stores coins, unlocks, stars and high score in the preferences and
 * fills the end texts. start() has to run before the first ball is counted, because it takes the
 * level's ball total from the countdown.
 */
#include "ballgame/scoreControll.hpp"

#include "ballgame/ConfiEscena.hpp"
#include "ballgame/Names.hpp"
#include "ballgame/SceneParts.hpp"
#include "ballgame/ScoreKeys.hpp"
#include "ballgame/activaPopUpMojonero.hpp"
#include "ballgame/controladorResplandorInicial.hpp"
#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"

#include <cmath>
#include <cstdio>
#include <limits>

namespace ballgame {

void scoreControll::declareOperations(engine::OperationTable& table) {
    // The strings are the names by which timed calls find these methods; "EmpiezaDeVerdad" must
    // stay equal to the one passed to invoke below.
    table.add("empezarPartidaPopUp", &scoreControll::empezarPartidaPopUp);
    table.add("EmpiezaDeVerdad", &scoreControll::EmpiezaDeVerdad);
    table.add("salePop", &scoreControll::salePop);
    table.add("mostrarPopUp", &scoreControll::mostrarPopUp);
}

void scoreControll::awake() {
    tiempoEmpieza = 0;
    if (!objetoConfiguradorEscena) {
        objetoConfiguradorEscena = engine::Ref(engine().find(names::kConfigurador));
    }
    valorMonedasAntiguas = engine().prefs().getInt("Monedas", 0);
    if (auto* config = parts::of<ConfiEscena>(objetoConfiguradorEscena)) {
        nivelPartidaActual = config->numeroNivel;
    }
}

void scoreControll::start() {
    if (!source) {
        source = engine::Ref(getComponent<engine::audio::AudioSource>());
    }
    totalBolas = ballCountDown;
}

void scoreControll::update() {
    if (comenzarAContarTiempo) {
        auto dt = static_cast<float>(engine().time().deltaTime);
        tiempoEnCompletarFase += dt;
        contadorTiempoCorrectas += dt;
    }
    parts::write(tiempoEnJuego, clockText(tiempoEnCompletarFase));
    // The handler zeroes this timer, so the hint comes back after every further 15 seconds without
    // a counted ball.
    if (contadorTiempoCorrectas > kIdleSeconds) {
        ContadorTiempoRespuestas();
    }
}

std::string scoreControll::clockText(float seconds) {
    // Written as a negation so that NaN also ends up as 0. The cap of 5999 is "99 : 59", which
    // keeps the minutes to two digits; 75.9 seconds give "01 : 15".
    if (!(seconds >= 0) || seconds > 5999) {
        seconds = seconds > 5999 ? 5999 : 0;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%02d : %02d", static_cast<int>(std::floor(seconds / 60)),
                  static_cast<int>(std::floor(std::fmod(seconds, 60.0f))));
    return text;
}

// Each bound belongs to the slower step: 34.9 seconds give 10, exactly 35 give 9, and 50 or more
// give 5.
std::int32_t scoreControll::multiplierFor(float seconds) {
    if (seconds < 35) {
        return 10;
    }
    if (seconds < 40) {
        return 9;
    }
    if (seconds < 45) {
        return 8;
    }
    return seconds < 50 ? 7 : 5;
}

// 0 or 1 errors give three stars, 2 to 4 give two, 5 or 6 give one, and 7 or more give none.
std::int32_t scoreControll::starsFor(std::int32_t errors) {
    if (errors <= 1) {
        return 3;
    }
    if (errors <= 4) {
        return 2;
    }
    return errors <= 6 ? 1 : 0;
}

void scoreControll::ContadorTiempoRespuestas() {
    // Reset before the lookup, so that a scene without the glow controller searches again after a
    // full idle period and not on every frame.
    contadorTiempoCorrectas = 0;
    if (auto* glow =
            parts::named<controladorResplandorInicial>(engine(), names::kControladorResplandores)) {
        glow->empezarBrillos();
    }
}

void scoreControll::empezarPartidaPopUp() {
    invoke("EmpiezaDeVerdad", tiempoEmpieza);
}

void scoreControll::EmpiezaDeVerdad() {
    comenzarAContarTiempo = true;
    engine::showIfAlive(generadorEsferas, true);
    engine::showIfAlive(generadorPreguntas, true);
}

void scoreControll::subtractCountDown() {
    --ballCountDown;
    monedasPartida += kCoinsPerBall;
    contadorTiempoCorrectas = 0;
    parts::write(countDownText, std::to_string(ballCountDown));
    parts::write(pointText, std::to_string(monedasPartida));
    if (ballCountDown <= 0) {
        youWin();
    }
}

void scoreControll::restarPuntuacionPorFallo() {
    // An error costs no coins, so the coin text keeps its number; the count lowers the points and
    // stars at the win.
    ++bolasErroneas;
    parts::write(pointText, std::to_string(monedasPartida));
}

void scoreControll::youWin() {
    // A second ball reaching a count of 0 or below must not pay the level twice.
    if (won_) {
        return;
    }
    // Set before the post, so that a listener calling back into youWin() returns at once.
    won_ = true;
    engine().hub().post(names::kGeneratedYouWin, this);
    comenzarAContarTiempo = false;
    engine::Prefs& prefs = engine().prefs();
    prefs.setInt("Monedas", prefs.getInt("Monedas", 0) + tempMonedas);
    guardarValoresFinPartida();
    CalcularPuntos();
}

void scoreControll::guardarValoresFinPartida() {
    engine::Prefs& prefs = engine().prefs();
    // Lives until the function returns, so it also spans the preference writes of the methods
    // called below.
    engine::Prefs::Batch batch(prefs);
    // The total as it stands now, so that coins spent or bought during the level stay so.
    long long coins = static_cast<long long>(prefs.getInt("Monedas", 0)) + monedasPartida;
    // The sum is made in 64 bits and capped here, so a nearly full purse stays at the 32-bit
    // maximum and does not wrap to a negative number.
    coins = std::min<long long>(coins, std::numeric_limits<std::int32_t>::max());
    valorMonedasConseguidas = monedasPartida;
    valorMonedasFinales = static_cast<std::int32_t>(coins);
    prefs.setInt("Monedas", valorMonedasFinales);

    std::int32_t numeroBubbles = totalBolas;
    if (auto* config = parts::of<ConfiEscena>(objetoConfiguradorEscena)) {
        numeroBubbles = config->numeroBubbles;
    }
    valorIconosCorrectos = numeroBubbles - ballCountDown;
    valorIconosIncorrectos = bolasErroneas;
    parts::write(numeroBolasCorrectasText, std::to_string(valorIconosCorrectos));
    parts::write(numeroBolasIncorrectasText, std::to_string(valorIconosIncorrectos));
    parts::write(tiempoText, clockText(tiempoEnCompletarFase));
    parts::write(textoMonedas, std::to_string(valorMonedasConseguidas));

    // The stored level only rises: winning level 3 with 7 stored leaves 7.
    if (!KeyCantidadNiveles.empty() && nivelPartidaActual >= prefs.getInt(KeyCantidadNiveles, 0)) {
        prefs.setInt(KeyCantidadNiveles, nivelPartidaActual);
    }
    if (!keyNivelSiguiente.empty()) {
        prefs.setInt(keyNivelSiguiente, 1);
    }
    // Needs valorIconosIncorrectos from above, and has to come before the high score is compared.
    CalcularPuntos();
    CalcularEstrellas();
    parts::write(contenedorPuntosScore, std::to_string(valorPuntos));
    if (!keyHighScore.empty()) {
        if (prefs.getInt(keyHighScore, 0) < valorPuntos) {
            prefs.setInt(keyHighScore, valorPuntos);
        }
        // Reads the stored value back, so the text shows the better of the old score and this one.
        parts::write(contenedorPuntosHighScore, std::to_string(prefs.getInt(keyHighScore, 0)));
    }
    ActualizaHighScoreTotal();
}

void scoreControll::CalcularPuntos() {
    multiplicadorTiempo = multiplierFor(tiempoEnCompletarFase);
    // With 20 balls worth 10 points, 38 seconds and 3 errors: 20 * 10 * 9 - 10 * 3 = 1770. The
    // 64-bit product is clamped before it is narrowed.
    long long points = static_cast<long long>(totalBolas) * losPuntosValen * multiplicadorTiempo -
                       static_cast<long long>(losPuntosValen) * valorIconosIncorrectos;
    constexpr long long kMax = std::numeric_limits<std::int32_t>::max();
    constexpr long long kMin = std::numeric_limits<std::int32_t>::min();
    valorPuntos = static_cast<std::int32_t>(points > kMax ? kMax : points < kMin ? kMin : points);
}

void scoreControll::CalcularEstrellas() {
    engine::Prefs& prefs = engine().prefs();
    numeroDeEstrellas = starsFor(bolasErroneas);
    if (!KeyEstrellasNivelWin.empty()) {
        prefs.setInt(KeyEstrellasNivelWin, numeroDeEstrellas);
    }
    ActualizaEstrellasTotales();
    // A level without a star key has nothing stored, so the stars just earned are shown directly.
    int stored =
        KeyEstrellasNivelWin.empty() ? numeroDeEstrellas : prefs.getInt(KeyEstrellasNivelWin, 0);
    parts::tint(objetoEstrella1, stored >= 1 ? colorEstrellaOk : colorEstrellaNull);
    parts::tint(objetoEstrella2, stored >= 2 ? colorEstrellaOk : colorEstrellaNull);
    parts::tint(objetoEstrella3, stored >= 3 ? colorEstrellaOk : colorEstrellaNull);
}

void scoreControll::ActualizaHighScoreTotal() {
    storeHighScoreTotals(engine().prefs());
}

void scoreControll::ActualizaEstrellasTotales() {
    storeStarTotals(engine().prefs());
}

void scoreControll::salePop() {
    if (auto* popups = parts::of<activaPopUpMojonero>(gestorMojoneroPopupWin)) {
        popups->salePopupWin();
    }
}

void scoreControll::mostrarPopUp() {
    engine::showIfAlive(gameOverUI, true);
}

} // namespace ballgame

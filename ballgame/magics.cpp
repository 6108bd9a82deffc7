/*
 * Runs three power-ups from their saved counts to the presses that spend them. start() reads the
 * counts from the preferences and paints each button coloured or grey; a press checks its lock,
 * spends one item, saves the new count and sets off its effect. The locks open in different
 * places: pauseBalls() for the hourglass, magnet::onDestroy() for the magnet, unlockWings() for
 * the wings. update() only runs the hourglass's big countdown text, while pauseBalls() times the
 * pause itself.
 */
#include "ballgame/magics.hpp"

#include "ballgame/Names.hpp"
#include "ballgame/SceneParts.hpp"
#include "ballgame/ballsGenerator.hpp"
#include "ballgame/controlEfectos.hpp"
#include "ballgame/puertas.hpp"
#include "ballgame/questionGenerator.hpp"
#include "ballgame/settingEnJuego.hpp"
#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

#include <cmath>

namespace ballgame {
namespace {

void putSprite(const engine::Ref<engine::GameObject>& object, const std::string& sprite) {
    if (auto* image = parts::of<engine::ui::Image>(object)) {
        image->sprite = sprite;
    }
}

} // namespace

// The game-over name must be the one start() observes, since the hub is given only this object and
// that name.
void magics::declareOperations(engine::OperationTable& table) {
    table.add("ComodinRelojArena", &magics::ComodinRelojArena);
    table.add("ComodinIman", &magics::ComodinIman);
    table.add("ComodinAlas", &magics::ComodinAlas);
    table.add(names::kGameOverGenerated, &magics::gameOverGenerated);
}

void magics::start() {
    engine().hub().addObserver(*this, names::kGameOverGenerated);
    // A source set beforehand wins; with none found here either, playUse() and playRefusal() stay
    // silent.
    if (!source) {
        source = getComponent<engine::audio::AudioSource>();
    }
    controladorSettingEnJuego = engine().find(names::kControladorSetting);
    controladorDePuertas = engine().find(names::kControladorPuertas);
    engine::Prefs& prefs = engine().prefs();
    numberOfSandTimes = prefs.getInt(kHourglassKey, 0);
    numberOfMagnets = prefs.getInt(kMagnetKey, 0);
    numberOfWings = prefs.getInt(kWingsKey, 0);
    // A stock of 0 or less gets the grey look and a plain "0", so a saved -2 never reaches the
    // label; 1 or more gets the coloured look and its number in the second pass.
    const std::pair<Power, std::int32_t> stocks[] = {{Power::Hourglass, numberOfSandTimes},
                                                     {Power::Magnet, numberOfMagnets},
                                                     {Power::Wings, numberOfWings}};
    for (auto [power, stock] : stocks) {
        if (stock <= 0) {
            showGrey(power);
            parts::write(power == Power::Hourglass ? numberSandsObject
                         : power == Power::Magnet  ? numberMagnetsObject
                                                   : numberWingObject,
                         "0");
        }
    }
    for (auto [power, stock] : stocks) {
        if (stock >= 1) {
            showNormal(power);
            parts::write(power == Power::Hourglass ? numberSandsObject
                         : power == Power::Magnet  ? numberMagnetsObject
                                                   : numberWingObject,
                         std::to_string(stock));
        }
    }
}

void magics::update() {
    if (activarTextGiganteReloj) {
        if (auto* label = parts::of<engine::ui::Text>(textoGiganteReloj)) {
            // With tiempoReloj at 10 the count starts at 10.95: the text has
            // colorContadorDesactivo down to 9.9, colorContadorActivo after that, and
            // colorContadorDesactivo again from 1.1.
            bool edge = tiempoRelojTemp <= 1.1f || tiempoRelojTemp >= tiempoReloj - 0.1f;
            label->color = edge ? colorContadorDesactivo : colorContadorActivo;
        }
        tiempoRelojTemp -= static_cast<float>(engine().time().deltaTime);
        // Whole seconds within a minute: 10.95 shows 10, but 60.5 would show 0. A frame that takes
        // the time below zero writes -1 here, which the block below replaces in the same update.
        parts::write(textoGiganteReloj, std::to_string(static_cast<int>(
                                            std::floor(std::fmod(tiempoRelojTemp, 60.0f)))));
    }
    // Also true on every frame with no countdown running, since the field rests at 0, so the text
    // is kept empty and the time effect hidden until the next press.
    if (tiempoRelojTemp <= 0) {
        activarTextGiganteReloj = false;
        parts::write(textoGiganteReloj, "0");
        tiempoRelojTemp = 0;
        parts::write(textoGiganteReloj, "");
        // Inside the class the field controlEfectos hides the type of that name, hence the
        // namespace.
        if (auto* effects = parts::of<ballgame::controlEfectos>(controlEfectos)) {
            engine::showIfAlive(effects->efectoTiempoModelo, false);
        }
    }
}

void magics::texturasComodinNormal(const Object& objetoIcono, const Sprite& icono,
                                   const Object& objetoCuadro, const Sprite& cuadro,
                                   const Object& objetoCirculo, const Sprite& circulo) {
    putSprite(objetoIcono, icono);
    putSprite(objetoCuadro, cuadro);
    putSprite(objetoCirculo, circulo);
}

// Does the same as texturasComodinNormal(); the look depends wholly on the sprites passed in.
void magics::texturasComodinGrises(const Object& objetoIcono, const Sprite& icono,
                                   const Object& objetoCuadro, const Sprite& cuadro,
                                   const Object& objetoCirculo, const Sprite& circulo) {
    putSprite(objetoIcono, icono);
    putSprite(objetoCuadro, cuadro);
    putSprite(objetoCirculo, circulo);
}

void magics::showNormal(Power power) {
    switch (power) {
    case Power::Hourglass:
        texturasComodinNormal(objetoIconoReloj, relojArenaNormal, objetoCuadroReloj,
                              cuadroRelojNormal, objetoCirculoReloj, circulitoRojoReloj);
        break;
    case Power::Magnet:
        texturasComodinNormal(imanIcon, imanNormal, cuadroIman, cuadroImanSpri, circuloIman,
                              circulitoRojoIman);
        break;
    case Power::Wings:
        texturasComodinNormal(alaIcon, alaNormal, cuadroAla, cuadroAlas, circuloAlas,
                              circulitoRojoAla);
        break;
    }
}

void magics::showGrey(Power power) {
    switch (power) {
    case Power::Hourglass:
        texturasComodinGrises(objetoIconoReloj, relojArenaGris, objetoCuadroReloj, cuadroRelojGris,
                              objetoCirculoReloj, circulitoGrisReloj);
        break;
    case Power::Magnet:
        texturasComodinGrises(imanIcon, imanGris, cuadroIman, cuadroImanGris, circuloIman,
                              circulitoGrisIman);
        break;
    case Power::Wings:
        texturasComodinGrises(alaIcon, alaArenaGris, cuadroAla, cuadroAlasGris, circuloAlas,
                              circulitoGrisAla);
        break;
    }
}

// Saves and shows the given count but leaves the numberOf fields alone, so callers lower those
// themselves.
void magics::storeStock(Power power, std::int32_t stock) {
    const char* key = power == Power::Hourglass ? kHourglassKey
                      : power == Power::Magnet  ? kMagnetKey
                                                : kWingsKey;
    engine().prefs().setInt(key, stock);
    parts::write(power == Power::Hourglass ? numberSandsObject
                 : power == Power::Magnet  ? numberMagnetsObject
                                           : numberWingObject,
                 std::to_string(stock));
}

void magics::playRefusal() {
    if (settingEnJuego::effectsOn(controladorSettingEnJuego) && source && magicErrorSound) {
        source->playOneShot(magicErrorSound, 0.5f);
    }
}

void magics::playUse() {
    if (settingEnJuego::effectsOn(controladorSettingEnJuego) && source && magicEffectSound) {
        source->playOneShot(magicEffectSound, 0.5f);
    }
}

// While the lock is set a press only gets the refusal. With an item in stock it stops the
// generator and closes the doors; pauseBalls() later reverses both and opens the lock.
void magics::ComodinRelojArena() {
    if (onlyOneClickReloj) {
        playRefusal();
        return;
    }
    activarTextGiganteReloj = true;
    // The extra 0.95 keeps the first number up for almost a second: 10.95 shows 10 until it falls
    // below 10. The text therefore outlasts the pause by about that much.
    tiempoRelojTemp = tiempoReloj + 0.95f;
    onlyOneClickReloj = true;
    if (numberOfSandTimes >= 1) {
        if (auto* effects = parts::of<ballgame::controlEfectos>(controlEfectos)) {
            effects->crearEfectoTiempo();
        }
        showNormal(Power::Hourglass);
        if (auto* generator = parts::of<ballgame::ballsGenerator>(ballsGenerator)) {
            generator->isInGeneration = false;
        }
        startRoutine(pauseBalls());
        --numberOfSandTimes;
        storeStock(Power::Hourglass, numberOfSandTimes);
        playUse();
        if (auto* doors = parts::of<puertas>(controladorDePuertas)) {
            doors->CierraPuertas();
        }
        // Spending the last item, 1 to 0, goes on to the grey look; from 2 the button stays
        // coloured.
        if (numberOfSandTimes >= 1) {
            return;
        }
        showGrey(Power::Hourglass);
        storeStock(Power::Hourglass, 0);
        return;
    }
    showGrey(Power::Hourglass);
    playRefusal();
    storeStock(Power::Hourglass, 0);
}

engine::Routine magics::pauseBalls() {
    co_await engine::seconds(tiempoReloj);
    // If the game ended during the wait, no new balls may come, so generator, doors and lock stay
    // as the press left them.
    if (partidaAcabada) {
        co_return;
    }
    if (auto* generator = parts::of<ballgame::ballsGenerator>(ballsGenerator)) {
        generator->isInGeneration = true;
        generator->generateBalls();
    }
    onlyOneClickReloj = false;
    if (auto* doors = parts::of<puertas>(controladorDePuertas)) {
        doors->AbrePuertas();
    }
}

void magics::ComodinIman() {
    if (onlyOneClickIman) {
        playRefusal();
        return;
    }
    auto* driver = parts::of<ballgame::questionGenerator>(questionGenerator);
    // While the active question is the one in ultimaPreguntaFalloIman the press ends here, before
    // lock and stock are touched. Without a driver the check is skipped.
    if (driver && driver->preguntaActiva == ultimaPreguntaFalloIman) {
        return;
    }
    onlyOneClickIman = true;
    if (numberOfMagnets >= 1) {
        showNormal(Power::Magnet);
        if (auto* effects = parts::of<ballgame::controlEfectos>(controlEfectos)) {
            effects->crearEfectoIman();
        }
        // The magnet itself is built by whoever observes this name; this class only announces the
        // use.
        engine().hub().post(names::kCreateMagnetEffect, this);
        --numberOfMagnets;
        storeStock(Power::Magnet, numberOfMagnets);
        if (numberOfMagnets >= 1) {
            return;
        }
    }
    showGrey(Power::Magnet);
    playRefusal();
    storeStock(Power::Magnet, 0);
}

// Both ways out after the lock is set start unlockWings(), so a press without stock also blocks
// the button for just 2 s.
void magics::ComodinAlas() {
    if (onlyOneClickWing) {
        playRefusal();
        return;
    }
    onlyOneClickWing = true;
    if (numberOfWings >= 1) {
        showNormal(Power::Wings);
        // Runs alongside unlockWings(): the next question is asked for at 0.5 s and the button
        // opens at 2 s, so a second press cannot come in between.
        startRoutine(askNextQuestion());
        if (auto* effects = parts::of<ballgame::controlEfectos>(controlEfectos)) {
            effects->crearEfectoAla();
        }
        --numberOfWings;
        storeStock(Power::Wings, numberOfWings);
        playUse();
        if (numberOfWings >= 1) {
            startRoutine(unlockWings());
            return;
        }
    }
    showGrey(Power::Wings);
    playRefusal();
    storeStock(Power::Wings, 0);
    startRoutine(unlockWings());
}

engine::Routine magics::askNextQuestion() {
    co_await engine::seconds(0.5);
    if (auto* driver = parts::of<ballgame::questionGenerator>(questionGenerator)) {
        driver->showQuestion();
    }
}

engine::Routine magics::unlockWings() {
    co_await engine::seconds(2);
    onlyOneClickWing = false;
}

// Only pauseBalls() reads this flag, and nothing in this class clears it again.
void magics::gameOverGenerated() {
    partidaAcabada = true;
}

} // namespace ballgame

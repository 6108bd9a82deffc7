/*
 * Holds the state that the power-up buttons share: scene objects and sprites for their two looks,
 * the live stocks, the countdown and one lock per power. The presses and the game-over handler are
 * public operations reached by name, while the routines that end a pause or a lock stay private.
 */
#pragma once

#include "engine/Component.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/math/Color.hpp"

#include <cstdint>
#include <string>

namespace ballgame {

// The three power-ups of a level: their stocks, their buttons and what a press does. The
// hourglass pauses the falling balls, the magnet pulls out the answer ball, the wings skip the
// question.
class magics : public engine::ComponentOf<magics> {
public:
    using Object = engine::Ref<engine::GameObject>;
    using Sprite = std::string;

    // Preference keys of the saved stocks: start() reads them and storeStock() writes them, so
    // changing one loses sight of the counts already saved.
    static constexpr const char* kHourglassKey = "ComodinesTiempo";
    static constexpr const char* kMagnetKey = "ComodinesVer";
    static constexpr const char* kWingsKey = "ComodinesPasar";

    Object controlEfectos;
    // Looked up by name in start(), which replaces a value set earlier; the same goes for
    // controladorDePuertas.
    Object controladorSettingEnJuego;
    Object objetoIconoReloj, objetoCuadroReloj, objetoCirculoReloj;
    Sprite cuadroRelojNormal, cuadroRelojGris, relojArenaNormal, relojArenaGris, circulitoRojoReloj,
        circulitoGrisReloj;
    Object numberSandsObject;
    std::int32_t numberOfSandTimes = 0;
    Object controladorDePuertas;
    engine::Color colorContadorDesactivo = engine::Color::hex(0xFFFFFF, 0.55f);
    engine::Color colorContadorActivo = engine::Color::hex(0xFFD23F);
    Object imanIcon, cuadroIman, circuloIman;
    Sprite cuadroImanSpri, cuadroImanGris, imanNormal, imanGris, circulitoRojoIman,
        circulitoGrisIman;
    Object numberMagnetsObject;
    std::int32_t numberOfMagnets = 0;
    Object alaIcon, cuadroAla, circuloAlas;
    Sprite cuadroAlas, cuadroAlasGris, alaNormal, alaArenaGris, circulitoRojoAla, circulitoGrisAla;
    Object numberWingObject;
    std::int32_t numberOfWings = 0;
    // Seconds the balls pause; the countdown text starts from this plus 0.95.
    float tiempoReloj = 10;
    Object textoGiganteReloj;
    bool activarTextGiganteReloj = false;
    // Seconds left on the text. It counts down only while activarTextGiganteReloj is true and is
    // put back to 0 at the end.
    float tiempoRelojTemp = 0;
    engine::Ref<engine::audio::AudioSource> source;
    engine::audio::ClipPtr magicErrorSound;
    engine::audio::ClipPtr magicEffectSound;
    Object ballsGenerator;
    Object questionGenerator;
    // Set by a press and cleared by pauseBalls(), unless the game has ended by then.
    bool onlyOneClickReloj = false;
    // Cleared from outside, when the magnet object is destroyed.
    bool onlyOneClickIman = false;
    bool onlyOneClickWing = false;
    Object generadorDePreguntas;
    // Compared with the driver's preguntaActiva; on a match the magnet press does nothing.
    std::string ultimaPreguntaFalloIman;
    bool partidaAcabada = false;

    static void declareOperations(engine::OperationTable& table);

    void start() override;
    void update() override;

    void ComodinRelojArena();
    void ComodinIman();
    void ComodinAlas();
    void gameOverGenerated();
    void texturasComodinNormal(const Object& objetoIcono, const Sprite& icono,
                               const Object& objetoCuadro, const Sprite& cuadro,
                               const Object& objetoCirculo, const Sprite& circulo);
    void texturasComodinGrises(const Object& objetoIcono, const Sprite& icono,
                               const Object& objetoCuadro, const Sprite& cuadro,
                               const Object& objetoCirculo, const Sprite& circulo);

private:
    enum class Power { Hourglass, Magnet, Wings };
    void showNormal(Power power);
    void showGrey(Power power);
    void storeStock(Power power, std::int32_t stock);
    void playRefusal();
    void playUse();
    engine::Routine pauseBalls();
    engine::Routine askNextQuestion();
    engine::Routine unlockWings();
};

} // namespace ballgame

#pragma once

#include "engine/Component.hpp"

#include <cstdint>

namespace ballgame {

// The in-level switches: sound effects and music for this level, and the question language.
class settingEnJuego : public engine::ComponentOf<settingEnJuego> {
public:
    using Object = engine::Ref<engine::GameObject>;

    std::int32_t idioma = 0; // not read: the language lives in the saved-state holder
    Object preguntaTemporalActual;
    Object questionGeneratorObject;
    Object idiomaText, idiomaText2, efectosDeSonido, efectosDeSonido2, musicaDeFondo,
        musicaDeFondo2, textoHablado, textoHablado2, politicaDePrivacidad, politicaDePrivacidad2,
        tutorial, tutorial2, facebookText, facebookText2, googleText, googleText2, nivelText;
    bool sonidoFx = true;
    Object fxActivado;
    Object objetoConMusica;
    bool musica = true;
    Object musicaActivado;

    static void declareOperations(engine::OperationTable& table);

    void cambiarIdioma();
    void cambiarPreguntaActualParche();
    void cambiarTextosSetting();
    void cambiarMusica();
    void cambiarSonidoFx();

    // Whether effect sounds play: the switch on that object; none when it is missing.
    static bool effectsOn(const Object& controladorSetting);
};

} // namespace ballgame

/*
 * Declares the per-level settings and the scene objects that receive them. The values are expected
 * to be filled in before awake, which copies them out once; changing a field later does not reach
 * the other components, except where start or another call reads it again. The Key fields hold
 * names of preference entries, not values.
 */
#pragma once

#include "engine/Component.hpp"
#include "engine/audio/AudioClip.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace ballgame {

// The configuration of one level scene: every value that differs between levels, pushed into
// the other components when the scene is created.
class ConfiEscena : public engine::ComponentOf<ConfiEscena> {
public:
    using Object = engine::Ref<engine::GameObject>;

    std::string nombreCategoria;
    std::string nombreEscena;
    // Becomes the target of objetoJugarSiguiente; the two replay buttons get nombreEscena.
    std::string nombreEscenaSiguiente;
    // Counted from 1; the win screen's next-level label shows this plus one.
    std::int32_t numeroNivel = 1;
    std::string KeyNivel;
    std::string KeyNivelSiguienteDesbloquea;
    std::string KeyCompletadoNiveles;
    std::string KeyCompletadoEstrellas;
    std::string KeyEstrellasNivel;
    std::string keyScore;
    std::string keyHighScore;
    std::string texturaFondo;
    // Object carrying the ContenidoNivel component with the icons and questions. The field hides
    // the class name inside this class, so the type has to be written with its namespace.
    Object ContenidoNivel;
    std::int32_t numeroBubbles = 20;
    std::int32_t tamanoDeLasBolas = 2;
    float velocidadEntreIconos = 2;
    std::int32_t numeroBolasCaenComienza = 6;
    std::int32_t numeroDePreguntasAleatoriasPorBola = 1;
    float tiempoRotacionBolas = 0.5f;
    bool ponerIconosDerechos = true;
    engine::audio::ClipPtr musicaFondo;
    // Applied only when the "music_on" preference is 1.
    float volumenMusicaFondo = 0.6f;
    engine::audio::ClipPtr musicaGameOver;
    engine::audio::ClipPtr musicaGanador;
    // The first four are copied to mensajePerdiste; further entries are ignored.
    std::vector<std::string> MensajesCuandoPierdes = std::vector<std::string>(4);
    // Passed to the magics component as tiempoReloj.
    float tiempoPuertaConf = 10;
    std::int32_t valorAcierto = 0, valorFallo = 0, valorEstrellas = 0, valorTiempo = 0;
    Object objetoControlMagic;
    Object objetoNumeroNivel;
    Object objetoNumeroNivelWin;
    Object objetoNumeroNivelJuego;
    Object objetoNumeroNivelGameOver;
    Object objetoNumeroNivelWinSiguiente;
    Object objetoMensajesPerdistes;
    Object objetoControlScrore;
    Object numeroBubblesMarcador;
    Object objetoNumeroBubblePopUp;
    Object objetoControladorVelocidad;
    Object objetoRawImagenCompartir;
    Object objetoTituloNivelComienzo;
    Object objetoQueContieneArrayIconos;
    Object objetoQueContieneArrayPreguntas;
    Object objetoMusicaFondo;
    // Must carry cambioDeMusica, not just an audio source, to receive musicaGameOver; the same
    // holds for objetoMusicaGanador and its clip.
    Object objetoMusicaGameOver;
    Object objetoMusicaGanador;
    Object objetoTituloCategoria;
    Object objetoFondo;
    Object objetoJugarSiguiente;
    Object objetoJugarOtraVez;
    // Despite its name, it loads this same level again through nombreEscena.
    Object objetoJugarSiguienteGO;

    void awake() override;
    void start() override;

    // "NIVEL 0" followed by the number, as the level labels show it.
    static std::string levelLabel(std::int32_t numero);

private:
    void ponerTexturasAIconos();
};

} // namespace ballgame

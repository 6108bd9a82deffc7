#pragma once

#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/math/Color.hpp"

#include <cstdint>
#include <string>

namespace party {

// What a catalogue entry is: a game of the main menu or a category of the category screen.
enum class BOTON_DE : std::int32_t { JUEGO_INICIO = 0, CATEGORIA = 1 };

// One entry of the category catalogue. The scene fills the configuration; ControlaJuego fills the
// derived keys and the references to the parts it built.
struct ItemCategoria {
    engine::Ref<engine::GameObject> botonCategoria;
    std::string KeyCateBoton;
    BOTON_DE elBotonEs = BOTON_DE::CATEGORIA;
    bool cambiarColor = false;
    std::string iconoBotonCat;
    engine::Color colorBotonCat;
    bool empiezaDesbloqueado = false;
    engine::audio::ClipPtr sonidoBotonEspecial;
    std::string KeyCatePregActiva;
    std::string keyIndiceCat;
    std::string keyValorCoinSi;
    std::string keyComplet;
    std::string keyEstrellas;
    std::string keyPresentaEstrellas;
    engine::Ref<engine::GameObject> objetoTituloCategoria;
    engine::Ref<engine::GameObject> objetoExplicaCat;
    engine::Ref<engine::GameObject> objetoNumPregu;
    engine::Ref<engine::GameObject> fillCategoria;
    std::int32_t valorEstrellasCategoriaActiva = 0;
    engine::Ref<engine::GameObject> listadoDePreguntasPrefab;
    engine::Ref<engine::GameObject> popupJuegoCategoria;
    engine::audio::ClipPtr musicaQueSuenaEnPanel;
    engine::Ref<engine::GameObject> objetoTituloPanelJuego;
    engine::Ref<engine::GameObject> fondoCategoriaJuego;
    std::string textoTituloCategoriaSpain;
    std::string textoTituloCategoriaIngles;
    std::string textoTituloCategoriaFrances;
    std::string textoTituloCategoriaAleman;
    std::string textoTituloCategoriaChino;
    std::string textoTituloCategoriaItaliano;
    std::string textoTituloCategoriaPortugues;
    std::string textoExplicaCatSpain;
    std::string textoExplicaCatIngles;
    std::string textoExplicaCatFrances;
    std::string textoExplicaCatAleman;
    std::string textoExplicaCatChino;
    std::string textoExplicaCatItaliano;
    std::string textoExplicaCatPortugues;
    engine::Ref<engine::GameObject> categoriaPanelGanador;
    engine::Ref<engine::GameObject> coincidendiaPanelGanador;
    engine::Ref<engine::GameObject> marcoCategoriaPanel;
};

} // namespace party

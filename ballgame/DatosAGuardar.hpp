#pragma once

// The ball game's saved record, as the saved-state file holds it. Plain data: the holder
// (estadoJuego) gives it its defaults and decides when it is read and written.

#include <array>
#include <cstdint>

namespace ballgame {

struct DatosAGuardar {
    static constexpr int kNiveles = 9;
    // The five categories of the record, in the order of its fields.
    static constexpr std::array<const char*, 5> kCategorias = {"Iconos", "Animales", "Disney",
                                                               "CineYTv", "Matematicas"};
    using PorNivel = std::array<std::array<std::int32_t, kNiveles>, kCategorias.size()>;

    std::int32_t idioma = 0;
    bool efectosSonido = true;
    bool musica = true;
    bool textoHablado = false;
    PorNivel numeroDeEstrellasFase{}; // [category][level - 1]
    PorNivel maximaPuntuacionFase{};  // [category][level - 1]
    std::int32_t numeroDeMonedas = 0;
    std::int32_t numeroDeRelojes = 5;
    std::int32_t numeroDeImanes = 5;
    std::int32_t numeroDeAlas = 5;
    bool tutorialVisto = false;

    friend bool operator==(const DatosAGuardar&, const DatosAGuardar&) = default;
};

} // namespace ballgame

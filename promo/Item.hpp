/*
 * Plain data for one catalogue game. ListadoJuegos::buildButton reads the descriptive fields, and
 * writes the template, age icon, genre text and price text back into the same item while it makes
 * the button.
 */
#pragma once

#include "engine/Ref.hpp"

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
}

namespace promo {

// One game of the catalogue. Pictures are sprite names; empty: not set.
struct Item {
    enum class TIPO_CATEGORIA : std::int32_t {
        ACCION = 0,
        ARCADE = 1,
        AVENTURA = 2,
        CARRERAS = 3,
        CARTAS = 4,
        CASINO = 5,
        CASUAL = 6,
        DEPORTES = 7,
        EDUCATIVOS = 8,
        ESTRATEGIA = 9,
        JUEGOS_DE_MESA = 10,
        JUEGOS_DE_ROL = 11,
        MUSICA = 12,
        PALABRAS = 13,
        PREGUNTAS_RESPUESTAS = 14,
        PUZLES = 15,
        SIMULACION = 16,
    };
    // Sizes the label table of ListadoJuegos::genreLabel, which a genre's number indexes, so the
    // values run from 0 without gaps and this is the last one plus one: 16 + 1.
    static constexpr int kCategorias = 17;

    enum class EDAD : std::int32_t {
        PEGI_3 = 0,
        PEGI_7 = 1,
        PEGI_12 = 2,
        PEGI_16 = 3,
        PEGI_18 = 4
    };
    static constexpr int kEdades = 5;

    enum class TIPO_PAGO : std::int32_t { FREE = 0, PAID = 1 };

    std::string titulo;
    std::string idPackageBuild;
    std::string enlaceApp;
    std::string icono;
    std::string bannerApp;
    TIPO_CATEGORIA cateBoton = TIPO_CATEGORIA::ACCION;
    EDAD pegi = EDAD::PEGI_3;
    TIPO_PAGO pago = TIPO_PAGO::FREE;
    // The rating order moves only exact tenths from 0.0 to 5.0.
    float valoracion = 0;
    engine::Ref<engine::GameObject> botonPrefab;
    std::string iconoPegi;
    std::string textoCategoria;
    // Chosen by the source list's AplicacionesDe, not by pago.
    std::string pagoA;

    // Family mode leaves these out; PEGI 16 still counts as for teenagers.
    bool adult() const { return pegi == EDAD::PEGI_18; }
};

} // namespace promo

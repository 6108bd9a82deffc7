#pragma once

#include <cstdint>
#include <string>

namespace party {

// Rating class of a question: how common a Yes is, from rare to common.
enum class VALOR_COINCIDENCIA : std::int32_t { UNO = 0, DOS = 1, TRES = 2, CUATRO = 3 };

// One question in seven languages. Spanish and English are written without their opening words;
// the other languages are whole questions.
struct ItemPregunta {
    std::string idPregunta;
    std::string preguntaSpain;
    std::string preguntaIngles;
    std::string preguntaFrances;
    std::string preguntaAleman;
    std::string preguntaChino;
    std::string preguntaItaliano;
    std::string preguntaPortugues;
    std::int32_t numeroVecesSi = 0;
    std::int32_t numeroVecesNo = 0;
    VALOR_COINCIDENCIA valoracionPregunta = VALOR_COINCIDENCIA::UNO;

    friend bool operator==(const ItemPregunta&, const ItemPregunta&) = default;
};

} // namespace party

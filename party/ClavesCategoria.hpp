#pragma once

#include <cstddef>
#include <string>

namespace party::claves {

// The stored keys of one category, all derived from its base key (which is also its lock key).
inline std::string pregActiva(const std::string& base) {
    return base + "_PREG_ACTIVA";
}
inline std::string valorCoincide(const std::string& base) {
    return base + "_VALOR_COINCIDE";
}
inline std::string indiceCategoria(const std::string& base) {
    return base + "_IND_CAT";
}
inline std::string estrellas(const std::string& base) {
    return base + "_TOTAL_ESTRELLAS";
}
inline std::string presentaEstrellas(const std::string& base) {
    return base + "_TOTAL_PRESENTA_ESTRELLAS";
}
inline std::string completado(const std::string& base) {
    return base + "_COMPLETADO";
}
// The stored Yes and No shares of question `index` (0-based).
inline std::string valorSi(const std::string& base, std::size_t index) {
    return base + "_PREGUNTA:" + std::to_string(index) + "_VALOR SI";
}
inline std::string valorNo(const std::string& base, std::size_t index) {
    return base + "_PREGUNTA:" + std::to_string(index) + "_VALOR NO";
}
// The latest answer of every question, one mark each (RoundAnswers).
inline std::string respuestas(const std::string& base) {
    return base + "_RESPUESTAS";
}

} // namespace party::claves

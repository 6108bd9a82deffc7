#pragma once

#include "engine/Component.hpp"

#include <string>
#include <vector>

namespace ballgame {

// The content of one level: ball i shows icon i and answers the Spanish and English texts i.
class ContenidoNivel : public engine::ComponentOf<ContenidoNivel> {
public:
    std::string nombreContenido;
    std::vector<std::string> texturaDeLosIconos; // colour emoji
    std::vector<std::string> preguntasDeLosIconos1Esp;
    std::vector<std::string> preguntasDeLosIconos1Ing;
};

} // namespace ballgame

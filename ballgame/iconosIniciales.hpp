#pragma once

#include "engine/Component.hpp"

#include <string>
#include <vector>

namespace ballgame {

// Puts icon i on the picture of object i.
class iconosIniciales : public engine::ComponentOf<iconosIniciales> {
public:
    std::vector<engine::Ref<engine::GameObject>> modelosReales;
    std::vector<std::string> texturaDeLosIconos;
    void awake() override;
};

} // namespace ballgame

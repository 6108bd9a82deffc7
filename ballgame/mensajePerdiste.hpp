#pragma once

#include "engine/Component.hpp"

#include <string>
#include <vector>

namespace ballgame {

// Shows one of the game-over messages, drawn at random, in its own text.
class mensajePerdiste : public engine::ComponentOf<mensajePerdiste> {
public:
    std::vector<std::string> mensajesPerdiste = std::vector<std::string>(4);
    engine::Ref<engine::GameObject> texto; // null: its own object

    void start() override;
};

} // namespace ballgame

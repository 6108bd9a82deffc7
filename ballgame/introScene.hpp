#pragma once

#include "engine/Component.hpp"

#include <string>

namespace ballgame {

// The ball game's title card: after a few seconds it moves on to the menu.
class introScene : public engine::ComponentOf<introScene> {
public:
    static constexpr double kSeconds = 3;

    std::string nombreEscena;

    void start() override;

private:
    engine::Routine sigue();
};

} // namespace ballgame

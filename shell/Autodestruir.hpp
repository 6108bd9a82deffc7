#pragma once

#include "engine/Component.hpp"

namespace shell {

// Removes its own object some seconds after it first runs.
class Autodestruir : public engine::ComponentOf<Autodestruir> {
public:
    float tiempoEjecucion = 0;

    void start() override;

private:
    engine::Routine destroyLater();
};

} // namespace shell

#pragma once

#include "engine/Component.hpp"

namespace shell {

// Applies the stored music setting to a background music source when the scene starts: muted
// by volume while music is off (or not set yet), at `volumenMaximo` while it is on.
class EstadoMusica : public engine::ComponentOf<EstadoMusica> {
public:
    static constexpr const char* kTag = "musica";

    // 0..1: the source's volume while music is on.
    float volumenMaximo = 1;

    void awake() override;
};

} // namespace shell

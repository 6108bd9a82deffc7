#pragma once

#include "engine/Component.hpp"

namespace ballgame {

// Makes one copy of a template under its own object when it first runs.
class instateModelo : public engine::ComponentOf<instateModelo> {
public:
    engine::Ref<engine::GameObject> modeloInst;
    void start() override;
};

} // namespace ballgame

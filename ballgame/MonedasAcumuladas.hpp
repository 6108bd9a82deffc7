#pragma once

#include "engine/Component.hpp"

#include <cstdint>

namespace ballgame {

// The coin total as it was when the object was created.
class MonedasAcumuladas : public engine::ComponentOf<MonedasAcumuladas> {
public:
    std::int32_t monedas = 0;
    void awake() override;
};

} // namespace ballgame

#pragma once

#include "engine/Component.hpp"

#include <cstdint>
#include <vector>

namespace party {

// Hides a list of objects when it first runs.
class ObjetosDesactivados : public engine::ComponentOf<ObjetosDesactivados> {
public:
    std::vector<engine::Ref<engine::GameObject>> objetosDesactivados;
    std::int32_t x = 0;

    void start() override;
};

} // namespace party

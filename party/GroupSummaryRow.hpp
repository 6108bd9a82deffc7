#pragma once

#include "engine/Component.hpp"

namespace party {

// One player's line of the group summary: the name, the match rate and its bar.
class GroupSummaryRow : public engine::ComponentOf<GroupSummaryRow> {
public:
    engine::Ref<engine::GameObject> nombre;
    engine::Ref<engine::GameObject> porcentaje;
    engine::Ref<engine::GameObject> barra;
};

} // namespace party

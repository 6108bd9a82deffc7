#pragma once

#include "engine/Component.hpp"

namespace party {

// The parts of one card of the group's category pick, which the pick fills in.
class GroupCategoryCard : public engine::ComponentOf<GroupCategoryCard> {
public:
    // A localised text (cambioTexto) with the category's title.
    engine::Ref<engine::GameObject> titulo;
    engine::Ref<engine::GameObject> icono;
    // "passed/count" of the group's own progress.
    engine::Ref<engine::GameObject> contador;
    // The fill of the progress bar, inside its track.
    engine::Ref<engine::GameObject> barra;
    engine::Ref<engine::GameObject> candado;
};

} // namespace party

#pragma once

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace party {

// With larger text "skip" shares its row with the arrow back to the previous question; on a
// round's first question, where that arrow is hidden, "skip" takes the whole row instead of
// leaving a gap where the arrow would be. At the plain size the row is left as built.
class SkipFillsRow : public engine::ComponentOf<SkipFillsRow> {
public:
    engine::Ref<engine::GameObject> previous;
    // Where the button's middle sits and how wide it is, in its parent's units, from the row's
    // middle: beside the arrow and alone.
    float besideX = 0;
    float besideWidth = 0;
    float aloneX = 0;
    float aloneWidth = 0;

    void update() override;
};

} // namespace party

#pragma once

#include "engine/Ref.hpp"
#include "engine/ui/Image.hpp"

namespace PairFlip {

// The plain face a card's picture sits on: drawn only while that picture is shown, so a card
// shows either its back or its face.
class CardFace : public engine::ComponentOf<CardFace, engine::ui::Image> {
public:
    engine::Ref<engine::ui::Image> picture;

    bool describe(float alpha, engine::render::DrawCommand& command) const override;
};

} // namespace PairFlip

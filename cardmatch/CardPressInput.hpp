#pragma once

#include "engine/Component.hpp"

namespace PairFlip {

// Hands a press of the pointer on one of the cards below this object to that card. Cards react
// to the press alone, so one tap never selects and deselects a card.
class CardPressInput : public engine::ComponentOf<CardPressInput> {
public:
    void update() override;
};

} // namespace PairFlip

#pragma once

#include "engine/GameObject.hpp"

#include <cstddef>

namespace ballgame::categorylayout {

// The categories screen for the text scale. Plain: the title between the back button and the
// coins, the cards two by two. Larger: the title on a row of its own under them, and the cards
// one under another across the screen in a list that scrolls, so that every name keeps its size.
void arrangeCard(engine::GameObject& card, std::size_t index, float textScale);
void arrangeScreen(engine::GameObject& canvas, float textScale);

} // namespace ballgame::categorylayout

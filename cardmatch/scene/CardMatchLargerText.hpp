#pragma once

#include "engine/GameObject.hpp"

#include <string>

// How the card game's screens make room for larger text: each keeps its layout as built for
// plain text and, with larger text, gives its texts the room their full size needs.
namespace PairFlip::screens {

void arrangeMenu(engine::GameObject& root);
void arrangeGamePanel(engine::GameObject& root);
// The names of the panel's play button and of its two figures.
void arrangeEndPanel(engine::GameObject& root, const std::string& play, const std::string& score,
                     const std::string& record);

} // namespace PairFlip::screens

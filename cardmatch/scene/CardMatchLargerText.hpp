#pragma once

#include "engine/GameObject.hpp"

#include <string>

// How the card game's screens make room for larger text: each keeps its layout as built for
// plain text and, with larger text, gives its texts the room their full size needs.
namespace PairFlip::screens {

void arrangeMenu(engine::GameObject& root);
void arrangeGamePanel(engine::GameObject& root);
// `play`: the name of the panel's play button.
void arrangeEndPanel(engine::GameObject& root, const std::string& play);

} // namespace PairFlip::screens

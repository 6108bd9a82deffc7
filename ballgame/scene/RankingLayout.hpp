#pragma once

#include "engine/GameObject.hpp"

namespace ballgame::rankinglayout {

// The ranking panel for the text scale. Plain: a row per category under the header, the name
// over its two bars at the left and the best score at the right. Larger: each name across its
// row over the bars, the medal and the score, in a list that scrolls under the header, so that
// every name keeps its size.
void arrangePanel(engine::GameObject& panel, float textScale);

} // namespace ballgame::rankinglayout

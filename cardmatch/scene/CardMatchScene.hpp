#pragma once

namespace engine {
class Engine;
}

namespace PairFlip {

// The card-match memory game as a scene: menu, game panel, lost and won panels, and the
// controller that runs them.
void buildCardMatchScene(engine::Engine& engine);

} // namespace PairFlip

#pragma once

#include "engine/Ref.hpp"

#include <string_view>
#include <vector>

namespace engine {
class Engine;
class GameObject;
class Random;
} // namespace engine

// What the promotion lists built from a template share: their buttons are found again by tag,
// the content panel is sized to the rows they need, and they can be shuffled.
namespace promo::tagged {

using Buttons = std::vector<engine::Ref<engine::GameObject>>;

// Every active object with the tag, in hierarchy order: other lists' buttons too.
Buttons find(engine::Engine& engine, std::string_view tag);
int countActive(engine::Engine& engine, std::string_view tag);

// (cell height + vertical spacing) x buttons / columns of the panel's grid, in floating point;
// the panel takes that height, its width unchanged. Columns below 1 count as 1 (with a warning).
float sizeContent(engine::GameObject& panel, int buttons, int columns);
// The panel's local position becomes (0, y, 0).
void placeContent(engine::GameObject& panel, float y);

// Each of the first `count` buttons moves to a sibling position drawn from 0..range-1.
void shuffle(const Buttons& buttons, int count, int range, engine::Random& random);

} // namespace promo::tagged

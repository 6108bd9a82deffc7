#pragma once

#include "engine/Engine.hpp"
#include "engine/math/Color.hpp"

// Pictures drawn from the scene's own shapes, crisp at every size: ours, not a font's.
namespace party::widgets {

// The share sign: three dots joined by two lines, filling a square of `side`, centred.
engine::GameObject& shareGlyph(engine::Engine& e, const std::string& name,
                               engine::GameObject& parent, float side, engine::Color ink);
// Two fanned card backs of the card game (white rim, pink back, gold emblem), in a square of
// `side`, centred: the card game's own picture.
engine::GameObject& cardPairGlyph(engine::Engine& e, const std::string& name,
                                  engine::GameObject& parent, float side);

// A plus sign of two rounded bars filling a square of `side`, centred; turned by 45 degrees it
// is the sign that takes something away.
engine::GameObject& plusGlyph(engine::Engine& e, const std::string& name,
                              engine::GameObject& parent, float side, engine::Color ink);

} // namespace party::widgets

#pragma once

#include "engine/GameObject.hpp"

#include <functional>
#include <string>
#include <vector>

namespace party::scene {

// Lays the parts of `screen` at `paths` (below it, "Child/Grandchild") out again for larger
// text. Whatever the scale, their rectangles are first put back as made; then, above plain size,
// `larger` moves them, and at plain size `plain` (when given) undoes what else `larger` changed.
// Whether a part is shown is the game's to say: only what `larger` hides is shown again. A copy
// of the screen arranges its own parts.
void arrangeForLargerText(engine::GameObject& screen, const std::vector<std::string>& paths,
                          std::function<void(engine::GameObject& self, float scale)> larger,
                          std::function<void(engine::GameObject& self)> plain = {});

// The part at `path` below `self`; the paths handed over are known to be there.
engine::GameObject& part(engine::GameObject& self, const char* path);

} // namespace party::scene

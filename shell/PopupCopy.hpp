#pragma once

#include <string_view>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace shell {

// Opens a fresh, shown copy of a popup template under `canvas` (the scene's "Canvas" when null):
// scaled to nothing for its opening animation, with its darkening background. `opener` names
// the asking object in the log. Returns the copy.
engine::GameObject& openPopupCopy(engine::Engine& engine, const engine::GameObject& popupTemplate,
                                  engine::GameObject* canvas, std::string_view opener);

} // namespace shell

#pragma once

namespace engine {
class Engine;
}

namespace app {

// Every element of the canvas on one screen: pictures, fills, text in seven languages, a button,
// a scrolling grid, a popup and sound. It proves the presentation layer before any game uses it.
void buildGalleryScene(engine::Engine& engine);

} // namespace app

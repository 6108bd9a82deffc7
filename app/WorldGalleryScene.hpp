#pragma once

namespace engine {
class Engine;
}

namespace app {

// The world layer on one screen: a container, sixty balls with emoji icons dropped with gravity
// that pile up, one growing in steps, one turned upright by a tween after it lands, a tap that
// bursts a ball into particles, world text over a ball, and the canvas over it all.
void buildWorldGalleryScene(engine::Engine& engine);

} // namespace app

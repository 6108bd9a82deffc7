#pragma once

namespace engine {
class Engine;
}

namespace party {

// The "boot" scene: the logo while the remote holder and the ad manager, which live on across
// scenes, start; then the party scene, built when the connection is known and, online, the
// remote values are in place.
void buildBootScene(engine::Engine& engine);

} // namespace party

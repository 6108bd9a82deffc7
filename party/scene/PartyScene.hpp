#pragma once

namespace engine {
class Engine;
}

namespace party {

// The "party" scene: main menu, category screen, the category game panels with their question
// cards and finish screens, the unlock-by-video panel and the share layout, wired to the party
// game's components and filled from assets/content/party.json and party_scene.json.
void buildPartyScene(engine::Engine& engine);

} // namespace party

#pragma once

#include "engine/Component.hpp"

namespace party {

// Drops a back-key release whose press came before this scene was built: the game that pressed
// back to come here must not have the release open the exit confirmation. Runs first in the
// frame, so the scene's back handlers never see such a release.
class BackReleaseGuard : public engine::ComponentOf<BackReleaseGuard> {
public:
    void update() override;

private:
    bool pressSeen_ = false;
};

} // namespace party

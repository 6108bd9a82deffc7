#pragma once

#include "engine/Component.hpp"

namespace party {

// On the start-up logo: when it first appeared. The logo outlives the boot scene, so the party
// scene's start-up counts its seconds from here rather than from its own start.
class LogoShownAt : public engine::ComponentOf<LogoShownAt> {
public:
    double since = 0;

    void awake() override;
};

} // namespace party

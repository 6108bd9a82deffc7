#pragma once

#include "engine/Component.hpp"

namespace party {

// Gives a fresh install the device's language, and turns the music on at every start.
class InitialPreferences : public engine::ComponentOf<InitialPreferences> {
public:
    void awake() override;
    void start() override;
};

} // namespace party

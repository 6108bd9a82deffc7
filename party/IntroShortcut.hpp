#pragma once

#include "engine/Component.hpp"

namespace party {

// On the start-up controller when the party scene is entered again in the same run (back from
// another game): the logo and the loading screen were seen already, so the menu comes at once.
class IntroShortcut : public engine::ComponentOf<IntroShortcut> {
public:
    void start() override;
};

} // namespace party

#pragma once

#include "engine/Component.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Keeps a house ad's text in the player's language while the ad stays on screen: the language
// can change under a banner at any time.
class HouseAdWording : public engine::ComponentOf<HouseAdWording> {
public:
    std::string english;
    std::function<std::string(std::string_view english)> translate;

    void update() override;
};

} // namespace platform

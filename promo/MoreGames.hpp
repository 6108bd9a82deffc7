#pragma once

#include "engine/Component.hpp"
#include "engine/math/Color.hpp"

#include <string>
#include <vector>

namespace promo {

// The more-games panel: one button per game of the remote cross-promotion list while online, of
// its built-in list while offline, tinted by position, the panel as tall as its rows.
class MoreGames : public engine::ComponentOf<MoreGames> {
public:
    struct notInternetCase {
        std::string name;
        std::string url;
        // A shipped sprite.
        std::string image;
        // Rated for adults only.
        bool adult = false;
    };

    engine::Ref<engine::GameObject> buttonPrefab;
    float c = 0;
    float height = 0;
    engine::Color color1 = engine::Color::white();
    engine::Color color2 = engine::Color::white();
    engine::Color color3 = engine::Color::white();
    std::vector<notInternetCase> notInternet;
    // Family mode: the games rated for adults are left out of both lists.
    bool hideAdult = false;

    void start() override;

    // The colour of the button at `position`: a cycle of seven.
    engine::Color colourAt(std::size_t position) const;

private:
    engine::GameObject* copyButton();
};

} // namespace promo

#pragma once

#include <string>

namespace platform {

// One game the house ads may promote.
struct PromotedGame {
    std::string name;
    std::string storeUrl;
    // An emoji (or a few letters) to show as its icon; empty: the icon is the picture at iconUrl.
    std::string icon;
    std::string iconUrl;
    // Rated for adults only: family mode leaves it out.
    bool adult = false;
};

} // namespace platform

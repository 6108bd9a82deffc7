#pragma once

#include "engine/math/Color.hpp"
#include "engine/render/DrawList.hpp"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace engine::ui {

// How the canvas is made easier to read, for every text and control it draws.
struct Readability {
    // Every text's size is multiplied by this; a text whose box cannot hold the larger size
    // shrinks back towards its own size, never below it, so nothing is cut that was not before.
    float textScale = 1;
    // Texts and controls are brought to kStrongContrast against what they are drawn on.
    bool highContrast = false;
    // What lies under the canvas where it draws nothing (the world's background, say).
    Color base = Color::black();
    // The colour a picture shows over all of it (a backdrop photo), or nothing for one that
    // lets what is under it show: set by whoever holds the pictures.
    std::function<std::optional<Color>(const std::string& sprite)> pictureTone;
    // The darkest and the lightest colours such a picture shows within `part` (fractions of it,
    // y down), where a text lies on it; nothing where that is not known.
    std::function<std::optional<std::pair<Color, Color>>(const std::string& sprite,
                                                         const render::RectF& part)>
        pictureRange;
};

} // namespace engine::ui

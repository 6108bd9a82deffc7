#pragma once

#include "engine/math/Color.hpp"

#include <functional>
#include <optional>
#include <string>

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
};

} // namespace engine::ui

#pragma once

#include "engine/Component.hpp"

#include <functional>
#include <optional>

namespace engine::ui {

// Lays its object's subtree out again for the canvas's text scale, so that boxes, rows and lists
// grow with larger text instead of holding it back: `arrange` runs when the object becomes
// active and, while it is, whenever the scale changes, before the canvas is laid out. It is
// handed the object it is on (a copy made from a template arranges its own parts) and the scale,
// 1 for plain text.
class TextScaleLayout : public ComponentOf<TextScaleLayout> {
public:
    std::function<void(GameObject& self, float textScale)> arrange;

    void onEnable() override;
    void onDisable() override;

    // Arranges for `textScale` unless that is what it is arranged for already.
    void follow(float textScale);

private:
    std::optional<float> arrangedFor_;
};

// Puts a TextScaleLayout on `screen` that runs `arrange` (for parts it holds on to itself) and
// arranges it for plain text at once.
TextScaleLayout& followTextScale(GameObject& screen, std::function<void(float textScale)> arrange);

} // namespace engine::ui

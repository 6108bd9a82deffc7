#pragma once

#include "engine/Component.hpp"

namespace engine::ui {

// Fades a canvas subtree as a whole and can take it out of hit testing.
class CanvasGroup : public ComponentOf<CanvasGroup> {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

} // namespace engine::ui

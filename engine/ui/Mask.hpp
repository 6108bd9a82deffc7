#pragma once

#include "engine/Component.hpp"

namespace engine::ui {

// Clips the drawing and hit testing of the object's descendants to its rectangle (nested masks
// intersect). A ScrollRect's viewport acts as one without needing this component.
class Mask : public ComponentOf<Mask> {
public:
    // Whether the object's own graphic still draws.
    bool showMaskGraphic = true;
};

} // namespace engine::ui

#pragma once

#include "engine/Component.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace engine::ui {

// Marks a screen whose boxes make room for larger text: with the canvas's text scale above 1,
// every text under it is given the height its full size needs, and what lies below it moves
// down (see TextReflow). `scroll`, when set, is enabled only while the screen has grown past its
// own rectangle, so that it can then be scrolled; its content is this object.
class TextFlow : public ComponentOf<TextFlow> {
public:
    Ref<ScrollRect> scroll;
};

} // namespace engine::ui

#pragma once

#include "engine/Component.hpp"
#include "engine/math/Color.hpp"
#include "engine/render/DrawList.hpp"

namespace engine::ui {

// Something a canvas draws in its object's rectangle; the hit testing works on graphics too.
// An object has one: the first enabled graphic draws and takes hits, the others do nothing.
class Graphic : public KindOf<Graphic> {
public:
    Color color = Color::white();
    // Whether the pointer can hit it (and so be kept from what lies below).
    bool raycastTarget = true;
    // Set by a Button's colour transition, multiplied into `color` when drawn.
    Color transitionTint = Color::white();

    // Fills command.what; false when there is nothing to draw. `alpha` is the product of the
    // canvas groups above.
    virtual bool describe(float alpha, render::DrawCommand& command) const = 0;

    void awake() override;

protected:
    Color drawColor(float alpha) const;
};

} // namespace engine::ui

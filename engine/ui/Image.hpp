#pragma once

#include "engine/ui/Graphic.hpp"

#include <string>

namespace engine::ui {

// A sprite, a plain colour or a rounded panel. Fill settings count only for Type::Filled, the
// nine-slice borders only for Type::Sliced.
class Image : public ComponentOf<Image, Graphic> {
public:
    enum class Type { Simple, Sliced, Filled };

    Image() = default;
    explicit Image(Color tint, std::string spriteName = {}) : sprite(std::move(spriteName)) {
        color = tint;
    }

    std::string sprite; // below assets/sprites, without extension; empty: plain colour
    Type type = Type::Simple;
    render::FillMethod fillMethod = render::FillMethod::Radial360;
    float fillAmount = 1;
    render::FillOrigin fillOrigin = 0;
    bool fillClockwise = true;
    float cornerRadius = 0;
    float borderLeft = 0, borderTop = 0, borderRight = 0, borderBottom = 0;
    bool preserveAspect = false;
    // A picture whose colours are what it says (a flag): high contrast never draws it by its
    // shape alone.
    bool keepColours = false;

    Image& setFilled(render::FillMethod method, float amount = 1, render::FillOrigin origin = 0);
    Image& setSliced(float left, float top, float right, float bottom);
    Image& setSliced(float border) { return setSliced(border, border, border, border); }

    bool describe(float alpha, render::DrawCommand& command) const override;
};

} // namespace engine::ui

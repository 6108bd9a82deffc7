#pragma once

#include "engine/Component.hpp"
#include "engine/math/Color.hpp"
#include "engine/ui/Graphic.hpp"

#include <functional>
#include <vector>

namespace engine::ui {

// A tap target. The UI system presses and clicks it; it gives feedback by tinting its target
// graphic and/or shrinking while pressed.
class Button : public ComponentOf<Button> {
public:
    struct Colors {
        Color normal = Color::white();
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    bool interactable = true;
    // Run in order on a click; a handler may destroy or deactivate anything, this button too.
    std::vector<std::function<void()>> onClick;
    // Null: the graphic on the button's own object.
    Ref<Graphic> targetGraphic;
    bool colorTint = true;
    Colors colors;
    bool scaleOnPress = false;
    float pressedScale = 0.95f;
    // Seconds (unscaled) the feedback takes to settle; 0: at once.
    float fadeDuration = 0.1f;

    Button& addListener(std::function<void()> handler);
    void removeAllListeners() { onClick.clear(); }
    // What a tap does: runs the handlers when interactable.
    void click();

    bool pressed() const { return pressed_; }
    void setPressed(bool pressed) { pressed_ = pressed; }
    // The scale the feedback adds to the object's own.
    float feedbackScale() const { return scale_; }

    void onEnable() override;
    void update() override;
    void onDisable() override;

private:
    Graphic* target() const;
    Color targetTint() const;
    float targetScale() const;
    // Moves the feedback `fraction` of a whole transition towards its state.
    void settle(float fraction);

    bool pressed_ = false;
    float scale_ = 1;
    Color tint_ = Color::white();
};

} // namespace engine::ui

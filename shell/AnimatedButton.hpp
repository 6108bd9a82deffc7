#pragma once

#include "engine/Component.hpp"
#include "engine/ui/Animator.hpp"

#include <functional>
#include <string>
#include <vector>

namespace shell {

// A button that plays its press animation and reports the click a tenth of a second later, so
// the player sees the press before whatever the click opens.
class AnimatedButton : public engine::ComponentOf<AnimatedButton> {
public:
    using ButtonClickedEvent = std::vector<std::function<void()>>;

    static constexpr double kClickDelay = 0.1;

    bool interactable = true;
    ButtonClickedEvent m_OnClick;
    // The animator on the same object, taken when first enabled.
    engine::Ref<engine::ui::Animator> m_animator;
    // The trigger fired on press; empty: "Pressed".
    std::string nombreAnimacionClip;

    static void declareOperations(engine::OperationTable& table);

    ButtonClickedEvent& onClick() { return m_OnClick; }
    void setOnClick(ButtonClickedEvent event) { m_OnClick = std::move(event); }
    AnimatedButton& addListener(std::function<void()> handler);

    void start() override;
    // Watches for a press of the primary pointer on this button.
    void update() override;

    void OnPointerDown();
    void Press();
    void InvokeOnClickAction();

private:
    bool pressedOnThis() const;
};

} // namespace shell

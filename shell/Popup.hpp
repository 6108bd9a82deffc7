#pragma once

#include "engine/Component.hpp"
#include "engine/math/Color.hpp"
#include "engine/ui/Animator.hpp"
#include "services/PopupCerrable.hpp"

namespace shell {

// The root of a live popup copy: its opening and closing, and the darkening background that
// lies right behind it on the canvas for as long as the popup lives.
class Popup : public engine::ComponentOf<Popup>, public services::PopupCerrable {
public:
    // Background fade in and out, and removal after Close, in seconds.
    static constexpr double kBackgroundFadeIn = 0.4;
    static constexpr double kBackgroundFadeOut = 0.2;
    static constexpr double kRemoveDelay = 0.5;

    Popup() = default;
    // A copy starts without a background of its own, even when copied from a live popup.
    Popup(const Popup& other);

    engine::Color backgroundColor{10 / 255.0f, 10 / 255.0f, 10 / 255.0f, 0.6f};
    // The live background, named "PopupBackground".
    engine::Ref<engine::GameObject> m_background;
    // Null: the object named "Canvas".
    engine::Ref<engine::GameObject> CanvasObjeto;

    static void declareOperations(engine::OperationTable& table);

    void onDestroy() override;

    void Open();
    void Close() override;
    // Close has been asked for: the popup is on its way out.
    bool closing() const { return closing_; }
    void AddBackground();
    void RemoveBackground();

    // The popup's animator; one with the ready-made popup motions is added when it has none.
    engine::ui::Animator& animator();

private:
    engine::Routine removeAfterDelay();
    engine::GameObject* resolveCanvasObject();

    engine::Ref<engine::GameObject> ownBackground_;
    bool closing_ = false;
};

} // namespace shell

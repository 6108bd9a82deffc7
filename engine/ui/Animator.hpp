#pragma once

#include "engine/Component.hpp"
#include "engine/ui/AnimPlayer.hpp"
#include "engine/ui/AnimatorController.hpp"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine::ui {

// Runs a controller on its object: plays the current state's clip on the object's tree and moves
// between states by trigger, bool parameter or the end of a clip. When the object becomes
// active it starts over in the default state; when it becomes inactive the parameters go back
// to the controller's values, so a popup that closed and was hidden opens again next time.
class Animator : public ComponentOf<Animator> {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    void setController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // Kept until a transition uses it.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;

    // Goes straight to the state. Bool conditions out of it wait until their bool is set again,
    // so play("Close") sticks even while "Open" still reads true. Called on an inactive object,
    // the state is kept for when it becomes active.
    bool play(std::string_view state, float normalizedTime = 0);
    bool isInState(std::string_view state) const;
    // "" without a controller.
    const std::string& currentState() const;
    // Time in the state over the clip's length; past 1 when a looping clip goes round again.
    float normalizedTime() const;

    // Moves on by `seconds` of animation time; update does it with the frame's time.
    void tick(double seconds);

    bool unscaledTime = false;
    float speed = 1;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    struct BoolValue {
        bool value = false;
        long written = 0;
    };

    void resetParameters();
    void enter(std::size_t state, double startTime, float blendSeconds);
    bool takeTransition();
    bool holds(const AnimatorTransition& transition) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::optional<std::size_t> state_;
    AnimPlayer player_;
    std::map<std::string, BoolValue, std::less<>> bools_;
    std::set<std::string, std::less<>> triggers_;
    long writes_ = 0;
    // Set by play(): bools written up to then do not count.
    std::optional<long> playedAt_;
};

} // namespace engine::ui

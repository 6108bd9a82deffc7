#pragma once

#include "engine/ui/AnimationClip.hpp"
#include "engine/ui/AnimatorTransition.hpp"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Log;
}

namespace engine::ui {

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
};

// Named states with their clips, the transitions between them and the parameters those read.
// Built once and shared by every Animator that uses it.
class AnimatorController {
public:
    // The first state added is where an animator starts, unless another is named.
    AnimatorController& addState(std::string name, AnimationClip clip);
    AnimatorController& setDefaultState(std::string name);
    // A bool parameter and the value it has whenever the animator is (re)enabled. Bools that
    // only appear in conditions start false.
    AnimatorController& addBool(std::string name, bool initial = false);
    // Tried in the order they were added. The reference stays valid while the controller lives.
    AnimatorTransition& addTransition(std::string from, std::string to);
    AnimatorTransition& addAnyStateTransition(std::string to) { return addTransition({}, to); }

    std::optional<std::size_t> stateIndex(std::string_view name) const;
    const AnimatorState& state(std::size_t index) const { return states_.at(index); }
    std::size_t stateCount() const { return states_.size(); }
    std::optional<std::size_t> defaultState() const;
    const std::deque<AnimatorTransition>& transitions() const { return transitions_; }

    bool hasBool(std::string_view name) const;
    bool hasTrigger(std::string_view name) const;
    // Every bool with its starting value.
    std::map<std::string, bool, std::less<>> initialBools() const;

    // Logs transitions that name states it does not have.
    void check(Log& log) const;

private:
    bool namedInConditions(std::string_view name, AnimatorCondition::Kind kind) const;

    std::vector<AnimatorState> states_;
    std::string defaultState_;
    std::map<std::string, bool, std::less<>> bools_;
    std::deque<AnimatorTransition> transitions_;
};

} // namespace engine::ui

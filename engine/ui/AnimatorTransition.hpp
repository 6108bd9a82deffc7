#pragma once

#include <string>
#include <vector>

namespace engine::ui {

struct AnimatorCondition {
    enum class Kind { Trigger, Bool };
    Kind kind;
    std::string parameter;
    bool value = true;
};

// A way out of a state (or of any state, when `from` is empty: never into the state it leaves).
// It is taken when every condition holds; the triggers it names are used up.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    // Only once the state's clip has played to its end.
    bool atEnd = false;
    // Blend from the pose of the moment into the new state's clip.
    float blendSeconds = 0;

    AnimatorTransition& onTrigger(std::string trigger) {
        conditions.push_back({AnimatorCondition::Kind::Trigger, std::move(trigger), true});
        return *this;
    }
    AnimatorTransition& whenBool(std::string parameter, bool value) {
        conditions.push_back({AnimatorCondition::Kind::Bool, std::move(parameter), value});
        return *this;
    }
    AnimatorTransition& onClipEnd() {
        atEnd = true;
        return *this;
    }
    AnimatorTransition& blend(float seconds) {
        blendSeconds = seconds;
        return *this;
    }
};

} // namespace engine::ui

/*
 * Stores the states, transitions and starting bools that animators read, and answers lookups by
 * name. States are found by linear search and then addressed by index, so callers can hold on to a
 * number instead of a name. Transitions keep plain names, which lets them be added before the
 * states they mention; check reports those that still match nothing.
 */
#include "engine/ui/AnimatorController.hpp"

#include "engine/Log.hpp"

#include <algorithm>

namespace engine::ui {

AnimatorController& AnimatorController::addState(std::string name, AnimationClip clip) {
    // Applies only while no default is named, so an earlier setDefaultState is respected.
    if (defaultState_.empty()) {
        defaultState_ = name;
    }
    // Names are not checked for duplicates; a lookup finds the first state added under a name.
    states_.push_back({std::move(name), std::make_shared<const AnimationClip>(std::move(clip))});
    return *this;
}

AnimatorController& AnimatorController::setDefaultState(std::string name) {
    defaultState_ = std::move(name);
    return *this;
}

AnimatorController& AnimatorController::addBool(std::string name, bool initial) {
    bools_[std::move(name)] = initial;
    return *this;
}

AnimatorTransition& AnimatorController::addTransition(std::string from, std::string to) {
    transitions_.push_back({std::move(from), std::move(to), {}, false, 0});
    // A deque does not move its elements when it grows at the end, so references handed out
    // earlier survive further calls.
    return transitions_.back();
}

std::optional<std::size_t> AnimatorController::stateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> AnimatorController::defaultState() const {
    // A default name that matches no state falls back to the first one; only a controller without
    // states yields nothing.
    if (auto named = stateIndex(defaultState_)) {
        return named;
    }
    return states_.empty() ? std::nullopt : std::optional<std::size_t>(0);
}

bool AnimatorController::namedInConditions(std::string_view name,
                                           AnimatorCondition::Kind kind) const {
    return std::any_of(transitions_.begin(), transitions_.end(), [&](const AnimatorTransition& t) {
        return std::any_of(t.conditions.begin(), t.conditions.end(),
                           [&](const auto& c) { return c.kind == kind && c.parameter == name; });
    });
}

bool AnimatorController::hasBool(std::string_view name) const {
    return bools_.contains(name) || namedInConditions(name, AnimatorCondition::Kind::Bool);
}

bool AnimatorController::hasTrigger(std::string_view name) const {
    // Triggers are not declared anywhere: one exists if some condition names it, otherwise
    // Animator::setTrigger warns and ignores it.
    return namedInConditions(name, AnimatorCondition::Kind::Trigger);
}

std::map<std::string, bool, std::less<>> AnimatorController::initialBools() const {
    std::map<std::string, bool, std::less<>> all = bools_;
    for (const AnimatorTransition& t : transitions_) {
        for (const AnimatorCondition& c : t.conditions) {
            if (c.kind == AnimatorCondition::Kind::Bool) {
                // Adds only missing names, so a bool declared as true by addBool stays true.
                all.try_emplace(c.parameter, false);
            }
        }
    }
    return all;
}

void AnimatorController::check(Log& log) const {
    if (!defaultState_.empty() && !stateIndex(defaultState_)) {
        log.warning("animator controller: no state \"" + defaultState_ + "\" to start in");
    }
    for (const AnimatorTransition& t : transitions_) {
        for (const std::string* name : {&t.from, &t.to}) {
            // An empty source means any state and is not reported. Comparing addresses limits this
            // to the source, so an empty target is.
            if (!(name == &t.from && name->empty()) && !stateIndex(*name)) {
                log.warning("animator controller: a transition names the unknown state \"" + *name +
                            "\"");
            }
        }
    }
}

} // namespace engine::ui

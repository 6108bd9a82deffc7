/*
 * Runs a state machine over a shared controller: the controller holds states and transitions,
 * while the current state, parameters and player belong to this object. A tick advances the
 * player, lets takeTransition look for a transition that holds, and writes the resulting pose.
 * State changes go through enter, which hands the new clip to the player. Applying a pose can
 * switch objects on or off and so call back into this class, which is why state is checked again
 * after it.
 */
#include "engine/ui/Animator.hpp"

#include "engine/Engine.hpp"

namespace engine::ui {

namespace {

// One transition a tick, more only through states whose clip is over as soon as it starts; a
// cycle of those stops here for the frame.
constexpr int kMostTransitionsPerTick = 8;

// Gives currentState something lasting to refer to when there is no state.
const std::string kNoState;

} // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
    resetParameters();
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // The state is an index into the old controller, so it must go before the new one is used.
    state_.reset();
    player_.stop();
    resetParameters();
    if (controller_) {
        controller_->check(engine().log());
    }
    // On an inactive object the start is left to onEnable.
    if (isActiveAndEnabled() && controller_) {
        if (auto first = controller_->defaultState()) {
            enter(*first, 0, 0);
        }
    }
}

void Animator::resetParameters() {
    bools_.clear();
    triggers_.clear();
    playedAt_.reset();
    if (controller_) {
        for (const auto& [name, value] : controller_->initialBools()) {
            // Write number 0 ranks a starting value before any setBool, whose numbers begin at 1.
            bools_[name] = {value, 0};
        }
    }
}

void Animator::setTrigger(std::string_view name) {
    if (!controller_ || !controller_->hasTrigger(name)) {
        engine().log().warning("Animator on " + gameObject().name() + ": no trigger \"" +
                               std::string(name) + "\"");
        return;
    }
    // Triggers form a set: firing one twice before it is used counts once.
    triggers_.emplace(name);
}

void Animator::resetTrigger(std::string_view name) {
    if (auto found = triggers_.find(name); found != triggers_.end()) {
        triggers_.erase(found);
    }
}

void Animator::setBool(std::string_view name, bool value) {
    if (!controller_ || !controller_->hasBool(name)) {
        engine().log().warning("Animator on " + gameObject().name() + ": no bool \"" +
                               std::string(name) + "\"");
        return;
    }
    // The number rises even when the value stays the same, so setting a bool to true again after
    // play() makes its conditions count once more.
    bools_[std::string(name)] = {value, ++writes_};
}

bool Animator::getBool(std::string_view name) const {
    auto found = bools_.find(name);
    return found != bools_.end() && found->second.value;
}

bool Animator::play(std::string_view state, float normalizedTime) {
    std::optional<std::size_t> index = controller_ ? controller_->stateIndex(state) : std::nullopt;
    if (!index) {
        engine().log().warning("Animator on " + gameObject().name() + ": no state \"" +
                               std::string(state) + "\"");
        return false;
    }
    const double length = controller_->state(*index).clip->length();
    // A normalized time of 0.5 in a clip of 0.3 seconds starts at 0.15.
    enter(*index, static_cast<double>(normalizedTime) * length, 0);
    // Must follow enter, which clears the mark. With three writes so far, bool conditions fail
    // until their bool gets write 4 or later.
    playedAt_ = writes_;
    player_.apply();
    return true;
}

bool Animator::isInState(std::string_view state) const {
    return state_ && controller_->state(*state_).name == state;
}

const std::string& Animator::currentState() const {
    return state_ ? controller_->state(*state_).name : kNoState;
}

float Animator::normalizedTime() const {
    return static_cast<float>(player_.normalizedTime());
}

void Animator::enter(std::size_t state, double startTime, float blendSeconds) {
    state_ = state;
    // Entering by a transition ends the hold that play() put on older bool values.
    playedAt_.reset();
    player_.play(gameObject(), controller_->state(state).clip, startTime, blendSeconds,
                 engine().log());
}

// All conditions must be met together; with none, and no wait for the clip's end, the transition
// holds at once.
bool Animator::holds(const AnimatorTransition& transition) const {
    if (transition.atEnd && !player_.reachedEnd()) {
        return false;
    }
    for (const AnimatorCondition& condition : transition.conditions) {
        if (condition.kind == AnimatorCondition::Kind::Trigger) {
            if (!triggers_.contains(condition.parameter)) {
                return false;
            }
            continue;
        }
        auto found = bools_.find(condition.parameter);
        // A bool without an entry reads as false and never written.
        const BoolValue current = found == bools_.end() ? BoolValue{} : found->second;
        if (current.value != condition.value || (playedAt_ && current.written <= *playedAt_)) {
            return false;
        }
    }
    return true;
}

bool Animator::takeTransition() {
    if (!state_) {
        return false;
    }
    // Held here: a callback run by the pose may set another controller.
    const std::shared_ptr<const AnimatorController> controller = controller_;
    const std::size_t current = *state_;
    const std::string& here = controller->state(current).name;
    // The first transition that holds and has a known target wins, so the order in which they were
    // added is their priority.
    for (const AnimatorTransition& transition : controller->transitions()) {
        const bool fromHere =
            transition.from.empty() ? transition.to != here : transition.from == here;
        if (!fromHere || !holds(transition)) {
            continue;
        }
        std::optional<std::size_t> next = controller->stateIndex(transition.to);
        if (!next) {
            continue; // reported when the controller was set
        }
        // Triggers are used up only once the target is known, and before the pose is applied, so
        // one set by a callback during it is kept.
        for (const AnimatorCondition& condition : transition.conditions) {
            if (condition.kind == AnimatorCondition::Kind::Trigger) {
                resetTrigger(condition.parameter);
            }
        }
        // The state it leaves gets to write its pose for this moment (exactly its last one when
        // its clip ended), so nothing is left a frame short.
        player_.apply();
        if (controller_ != controller || state_ != current) {
            return false; // the pose switched this object off, or started another state
        }
        // What the frame ran past the end of the clip belongs to the next state.
        const double length = controller->state(current).clip->length();
        // At time 0.34 in a clip of 0.3 seconds, the next state starts at 0.04. A transition that
        // does not wait for the end starts at 0.
        const double carried = transition.atEnd ? player_.time() - length : 0;
        enter(*next, carried, transition.blendSeconds);
        return true;
    }
    return false;
}

void Animator::tick(double seconds) {
    if (!controller_ || !state_) {
        return;
    }
    player_.advance(seconds * speed);
    // The work is done in the condition: it goes round again only if a transition was taken and
    // the new state is already at its end.
    for (int i = 0; i < kMostTransitionsPerTick && takeTransition() && player_.reachedEnd(); ++i) {
    }
    player_.apply();
}

void Animator::awake() {
    // The constructor does not check the controller, so unknown state names are reported here.
    if (controller_) {
        controller_->check(engine().log());
    }
}

void Animator::onEnable() {
    if (!controller_) {
        return;
    }
    // A state chosen by play() while the object was inactive is kept; otherwise the default one
    // starts.
    if (!state_) {
        if (auto first = controller_->defaultState()) {
            enter(*first, 0, 0);
        }
    }
    // The first pose now: the object may be drawn before its next update.
    player_.apply();
}

void Animator::onDisable() {
    // Clearing the state is what makes the next onEnable begin in the default one. Unused triggers
    // are dropped as well.
    state_.reset();
    player_.stop();
    resetParameters();
}

void Animator::update() {
    const Time& time = engine().time();
    tick(unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

} // namespace engine::ui

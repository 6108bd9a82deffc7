#pragma once

#include "engine/tween/Mix.hpp"
#include "engine/tween/Tween.hpp"

#include <functional>

namespace engine::tween {

// Drives one value from a start to an end through a setter. The start is given, or read with the
// getter when the delay has passed, so a tween queued behind another starts where that one ends.
template <class T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Object& owner, Getter get, T to, double duration, Setter set)
        : Tween(duration, &owner), get_(std::move(get)), to_(to), set_(std::move(set)) {}
    ValueTween(Object& owner, T from, T to, double duration, Setter set)
        : Tween(duration, &owner), from_(from), to_(to), set_(std::move(set)) {}

protected:
    void begin() override {
        if (get_) {
            from_ = get_();
        }
    }
    void render(double loopTime, int loop) override {
        if (set_) {
            set_(mix(from_, to_, easedProgress(loopTime, loop)));
        }
    }

private:
    Getter get_;
    T from_{};
    T to_;
    Setter set_;
};

} // namespace engine::tween

#pragma once

#include "engine/Guard.hpp"
#include "engine/Ref.hpp"
#include "engine/tween/Ease.hpp"

#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {
class GameObject;
}

namespace engine::tween {

using TweenId = std::uint64_t;

enum class LoopType { Restart, Yoyo };

struct TweenOptions {
    Ease ease = Ease::OutQuad; // the usual default of tween libraries: eases into place
    double delay = 0;
    int loops = 1; // -1: forever
    LoopType loopType = LoopType::Restart;
    bool unscaledTime = false;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
};

// One running tween: a delay, then `loops` plays of `duration` seconds. It belongs to an object
// (its target, or the owner of a setter) and dies with it silently: from the moment that object
// is destroyed, or destruction is requested for it or an ancestor, nothing more is written or
// called.
class Tween {
public:
    // `owner` null: a tween that belongs to nobody (a free sequence).
    Tween(double duration, Object* owner);
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    TweenId id() const { return id_; }
    TweenOptions options;

    // Moves the clock on by `seconds`.
    void advance(double seconds) { seek(elapsed_ + seconds); }
    // Puts the clock at `elapsed` seconds since the start, delay included; never backwards.
    void seek(double elapsed);
    // Ends it at once; `complete`: first jumps to the end state, firing what the jump passes and
    // onComplete. From inside its own callbacks the jump waits until the callback returns.
    void stop(bool complete = false);

    // Finished, killed or its owner gone.
    bool over() const { return finished_ || dropped(); }
    bool dropped() const { return killed_ || ownerGone(); }
    bool nested() const { return nested_; }
    bool belongsTo(const Object& object) const { return bound_ && owner_.get() == &object; }
    // Whether it, or a part of it, animates for `object`.
    virtual bool involves(const Object& object) const { return !dropped() && belongsTo(object); }
    virtual void stopInvolving(const Object& object, bool complete);
    // This tween or a part of it with that id.
    virtual Tween* find(TweenId id) { return id == id_ ? this : nullptr; }
    // Delay plus every loop; infinite when it loops forever.
    double span() const;
    double duration() const { return duration_; }

protected:
    // Frame times summed in doubles miss round figures by a hair: 60 frames of 1/60 s must count
    // as one second.
    static constexpr double kTimeSlack = 1e-6;

    // Reads the start values, once, when the delay has passed.
    virtual void begin() {}
    // Poses the target at `loopTime` seconds into play number `loop`.
    virtual void render(double loopTime, int loop) = 0;
    // The last play has ended, just before onComplete.
    virtual void end() {}
    // Puts the target back in its start pose (the sequence it belongs to starts a new loop).
    virtual void rewindPose() { render(0, 0); }

    float easedProgress(double loopTime, int loop) const;
    void setDuration(double seconds) { duration_ = seconds; }
    // Runs a callback; an exception is logged and goes no further.
    void call(const std::function<void()>& callback, std::string_view what);
    // The same for a step of its own, without wrapping it in a std::function.
    template <class F>
    void guard(F&& step, std::string_view what) {
        if (log_) {
            guarded(*log_, what, std::forward<F>(step));
        } else {
            step();
        }
    }

private:
    friend class Tweens;
    friend class Sequence;

    // Back to the start, keeping the start values read.
    void rewind();
    bool ownerGone() const;
    void complete();
    void renderLoopsUpTo(double local);

    TweenId id_ = 0;
    Log* log_ = nullptr;
    double duration_;
    Ref<Object> owner_;
    const GameObject* ownerObject_ = nullptr;
    bool bound_;
    double elapsed_ = 0;
    int loop_ = 0;
    bool begun_ = false;
    bool finished_ = false;
    bool killed_ = false;
    bool nested_ = false;
    bool busy_ = false;
    bool stopRequested_ = false;
};

} // namespace engine::tween

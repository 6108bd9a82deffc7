#pragma once

#include "engine/Engine.hpp"
#include "engine/math/Color.hpp"
#include "engine/tween/SequenceHandle.hpp"
#include "engine/tween/TweenHandle.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace engine::tween {

// Every running tween, and the frame stage that moves them on. Durations are in seconds of game
// time (or of real time with unscaledTime). A tween started during the tween pass, from one of
// its callbacks, waits for the next frame; one started earlier in the frame runs in the coming
// pass. Tweens keep running while their object is inactive.
class Tweens final : public FrameStage {
public:
    explicit Tweens(Log& log) : log_(log) {}

    void run(Engine& engine) override;
    // One pass, with the frame's scaled and real seconds.
    void update(double seconds, double unscaledSeconds);

    // Local transform, towards the given end values; the start is read when the delay is over.
    TweenHandle move(GameObject& target, Vec3 to, double duration);
    TweenHandle moveX(GameObject& target, float to, double duration);
    TweenHandle moveY(GameObject& target, float to, double duration);
    TweenHandle moveZ(GameObject& target, float to, double duration);
    // RectTransform anchoredPosition, for canvas objects.
    TweenHandle moveAnchored(GameObject& target, Vec2 to, double duration);
    TweenHandle scale(GameObject& target, Vec3 to, double duration);
    TweenHandle scale(GameObject& target, float to, double duration);
    // To an angle in degrees, the long way round if asked (0 -> 720 spins twice).
    TweenHandle rotate(GameObject& target, float degrees, double duration);
    // Through every waypoint along a Catmull-Rom curve, starting where the target is.
    TweenHandle path(GameObject& target, std::vector<Vec3> waypoints, double duration);

    // Values living elsewhere (a colour in a component, a group's alpha): the tween writes them
    // through the setter and dies with `owner`.
    TweenHandle color(Object& owner, Color from, Color to, double duration,
                      std::function<void(Color)> set);
    TweenHandle color(Object& owner, std::function<Color()> get, Color to, double duration,
                      std::function<void(Color)> set);
    TweenHandle value(Object& owner, float from, float to, double duration,
                      std::function<void(float)> set);
    TweenHandle value(Object& owner, std::function<float()> get, float to, double duration,
                      std::function<void(float)> set);
    TweenHandle integer(Object& owner, int from, int to, double duration,
                        std::function<void(int)> step);

    // A free sequence lives until it ends; one with an owner also dies with it.
    SequenceHandle sequence();
    SequenceHandle sequence(Object& owner);

    // True if a running tween had that id.
    bool kill(TweenId id, bool complete = false);
    // Every tween of `target`, parts of sequences included; how many were killed.
    int killAll(const Object& target, bool complete = false);
    bool isTweening(const Object& target) const;
    void killEverything();
    std::size_t count() const;

private:
    template <class T>
    TweenHandle startValue(GameObject& target, double duration, std::function<T()> get,
                           std::function<void(T)> set, T to);
    template <class T>
    std::shared_ptr<T> start(std::shared_ptr<T> tween);

    Log& log_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    TweenId nextId_ = 1;
    int passDepth_ = 0;
};

// Puts a Tweens service into the engine and into its tween stage, once; returns it.
Tweens& install(Engine& engine);

} // namespace engine::tween

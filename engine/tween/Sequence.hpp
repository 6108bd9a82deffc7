#pragma once

#include "engine/tween/Tween.hpp"

#include <memory>
#include <vector>

namespace engine::tween {

// Tweens, pauses and callbacks laid out on one timeline. Parts start at their place on it and
// run on its clock; a part whose target is gone is skipped and the rest carries on. Loops
// restart the timeline (a Yoyo sequence plays as Restart); the sequence's ease is not used.
class Sequence final : public Tween {
public:
    explicit Sequence(Object* owner) : Tween(0, owner) {}

    void append(std::shared_ptr<Tween> part);
    // Starts with the part appended last.
    void join(std::shared_ptr<Tween> part);
    void insert(double at, std::shared_ptr<Tween> part);
    void appendInterval(double seconds);
    void appendCallback(std::function<void()> callback);
    void insertCallback(double at, std::function<void()> callback);

    bool involves(const Object& object) const override;
    void stopInvolving(const Object& object, bool complete) override;
    Tween* find(TweenId id) override;

protected:
    void render(double loopTime, int loop) override;
    void rewindPose() override;

private:
    struct Part {
        double start;
        std::shared_ptr<Tween> tween;
        std::function<void()> callback;
        bool fired = false;
    };

    bool adoptable(const std::shared_ptr<Tween>& part);
    void place(Part part);

    std::vector<Part> parts_;
    double cursor_ = 0;
    double lastStart_ = 0;
    int renderedLoop_ = 0;
};

} // namespace engine::tween

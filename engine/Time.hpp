#pragma once

namespace engine {

// The frame clock. Scaled values follow timeScale; unscaled ones do not.
struct Time {
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double timeScale = 1;
    long frameCount = 0;

    void advance(double dt) {
        unscaledDeltaTime = dt;
        deltaTime = dt * timeScale;
        unscaledTime += dt;
        time += deltaTime;
        ++frameCount;
    }
};

} // namespace engine

#pragma once

#include "engine/Component.hpp"
#include "engine/Random.hpp"
#include "engine/math/Color.hpp"
#include "engine/world/WorldDrawable.hpp"

#include <string>
#include <vector>

namespace engine::world {

// Small particle effects (bursts, smoke, feathers, glows, stars): particles leave the object's
// position (within `radius`) in a cone around `direction`, fall by `gravity`, fade from the start
// to the end size and colour over their lifetime, and are drawn in the world. An emitter with no
// live particles that is not playing costs nothing in its update.
class ParticleEmitter : public ComponentOf<ParticleEmitter>, public WorldDrawable {
public:
    bool playOnAwake = true; // plays each time it is enabled
    int burst = 0;           // particles at once when it plays (and at each loop)
    float rate = 0;          // particles per second while playing
    float duration = 1;      // seconds of playing
    bool loop = false;
    float lifetime = 1;       // seconds
    float lifetimeJitter = 0; // 0..1: lifetimes vary down to (1 - jitter) x lifetime
    float speed = 2;          // world units per second
    float speedJitter = 0;    // 0..1, as lifetimeJitter
    float direction = 90;     // degrees, counter-clockwise from +x (90: up)
    float cone = 360;         // full spread in degrees around direction
    float radius = 0;         // particles start anywhere within this disc
    Vec2 gravity{0, 0};       // world units per second squared
    float drag = 0;           // per second
    float startSize = 0.2f;   // world units
    float endSize = 0;
    Color startColor = Color::white();
    Color endColor = Color::white().withAlpha(0);
    float spin = 0;     // degrees per second, drawn in -spin..spin per particle
    std::string sprite; // empty: a disc of plain colour
    int sortingOrder = 0;
    bool destroyWhenDone = false; // the object goes once it has played and its particles died
    int maxParticles = 400;

    void onEnable() override;
    void update() override;
    void draw(WorldPainter& painter) const override;

    void play();
    void stop(); // no new particles; the live ones run their course
    void clear();
    void emit(int count);
    bool playing() const { return playing_; }
    bool alive() const { return playing_ || !particles_.empty(); }
    std::size_t particleCount() const { return particles_.size(); }

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float rotation = 0;
        float spin = 0;
    };
    void advance(float dt);
    float jittered(float value, float jitter);

    std::vector<Particle> particles_;
    Random random_;
    bool playing_ = false;
    bool played_ = false;
    float elapsed_ = 0;
    float owed_ = 0; // fractions of a particle carried over by the rate
};

} // namespace engine::world

/*
 * Simulates short-lived particles and hands them to the painter as discs or sprites. play()
 * reseeds the random stream and emits the burst; each update() moves the live particles, then adds
 * those the rate has earned, and draw() derives size and colour from age alone. Positions are kept
 * in world space, so particles already out do not follow the object when it moves.
 */
#include "engine/world/ParticleEmitter.hpp"

#include "engine/Engine.hpp"
#include "engine/WorldPose.hpp"
#include "engine/world/WorldPainter.hpp"

#include <algorithm>
#include <cmath>

namespace engine::world {

void ParticleEmitter::onEnable() {
    if (playOnAwake) {
        play();
    }
}

void ParticleEmitter::play() {
    // Its own stream: how many particles an effect makes never shifts the game's draws but one.
    random_.seed(static_cast<std::uint64_t>(engine().random().range(0, 1 << 30)));
    playing_ = true;
    // Lets destroyWhenDone tell a finished effect from one that was only fed through emit().
    played_ = true;
    elapsed_ = 0;
    owed_ = 0;
    emit(burst);
    // A burst alone has nothing more to give: done once its particles are.
    playing_ = rate > 0 || loop;
}

void ParticleEmitter::stop() {
    playing_ = false;
}

void ParticleEmitter::clear() {
    particles_.clear();
}

float ParticleEmitter::jittered(float value, float jitter) {
    const float j = std::clamp(jitter, 0.0f, 1.0f);
    // Jitter only ever shortens: value 2 with jitter 0.25 lands between 1.5 and 2.
    return value * (1 - j * random_.value());
}

void ParticleEmitter::emit(int count) {
    // Particles beyond maxParticles are dropped, not queued for later; a negative count becomes 0.
    const int room = std::max(0, maxParticles - static_cast<int>(particles_.size()));
    count = std::clamp(count, 0, room);
    if (count == 0) {
        return;
    }
    const Vec2 origin = WorldPose::of(gameObject()).position;
    for (int i = 0; i < count; ++i) {
        Particle p;
        // The cone is centred on direction: 90 with a cone of 60 gives angles from 60 to 120.
        const float angle = direction + (random_.value() - 0.5f) * std::clamp(cone, 0.0f, 360.0f);
        const float place = random_.range(0.0f, 360.0f);
        // The square root spreads starts evenly over the disc, not bunched at its centre.
        p.position = origin + rotated({radius * std::sqrt(random_.value()), 0}, place);
        p.velocity = rotated({jittered(speed, speedJitter), 0}, angle);
        // The floor keeps draw() from dividing by zero when it computes age / lifetime.
        p.lifetime = std::max(1e-3f, jittered(lifetime, lifetimeJitter));
        p.rotation = random_.range(0.0f, 360.0f);
        p.spin = random_.range(-spin, spin);
        particles_.push_back(p);
    }
}

void ParticleEmitter::update() {
    if (!alive()) {
        return;
    }
    const auto dt = static_cast<float>(engine().time().deltaTime);
    // Runs before emission, so new particles are first drawn at age 0, where they start.
    advance(dt);
    if (playing_) {
        elapsed_ += dt;
        owed_ += std::max(0.0f, rate) * dt;
        // Rate 6 at a step of 0.25 s owes 1.5: one particle now, and the 0.5 left over makes it
        // two next time.
        const int due = static_cast<int>(owed_);
        owed_ -= static_cast<float>(due);
        emit(due);
        if (elapsed_ >= duration) {
            if (loop && duration > 0) {
                // Keeps the overshoot so loops do not drift: with duration 1, 1.25 becomes 0.25. A
                // step spanning several loops still gives a single burst.
                elapsed_ = std::fmod(elapsed_, duration);
                emit(burst);
            } else {
                playing_ = false;
            }
        }
    }
    if (destroyWhenDone && played_ && !alive()) {
        engine().destroy(gameObject());
    }
}

void ParticleEmitter::advance(float dt) {
    // The exponential makes drag independent of frame rate: two half steps multiply to the same
    // factor as one whole step.
    const float damping = drag > 0 ? std::exp(-drag * dt) : 1.0f;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * damping;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleEmitter::draw(WorldPainter& painter) const {
    const float z = WorldPose::of(gameObject()).z;
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        const float size = startSize + (endSize - startSize) * t;
        const Color color = Color::lerp(startColor, endColor, t);
        if (size <= 0 || color.a <= 0) {
            continue;
        }
        render::ImageDraw image;
        image.sprite = sprite;
        image.color = color;
        render::DrawCommand command;
        command.rect = painter.rectAt(p.position, {size, size});
        if (sprite.empty()) {
            // Half the width as corner radius rounds the square into a disc, which needs no
            // rotation.
            image.cornerRadius = command.rect.w / 2;
        } else {
            command.rotation = WorldPainter::screenRotation(p.rotation);
        }
        command.what = std::move(image);
        painter.add(sortingOrder, z, std::move(command));
    }
}

} // namespace engine::world

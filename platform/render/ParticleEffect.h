// A CPU particle system. While playing, it emits rateOverTime particles per second and its bursts at their
// times into the duration (looping starts the duration again); each particle leaves the emitter shape
// with startSpeed, falls with gravityModifier times 9.81, and over its life (0 to 1) takes its size from
// startSize times sizeOverLife and its colour from startColor times colorOverLife. World-space particles
// stay where they were emitted; local-space ones move with the object. Random choices come from the
// effect's own generator, seeded by seed, so a run repeats exactly.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/ColorGradient.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Behaviour.h"

namespace Platform {

class ParticleEffect final : public Behaviour {
    PLATFORM_BEHAVIOUR(ParticleEffect)

public:
    enum class SimulationSpace { Local, World };
    // Sphere: out in every direction from a ball of radius; Cone: up the local y axis within angle degrees.
    enum class Shape { Sphere, Cone };

    struct Burst {
        float time = 0.0f;
        int count = 10;

        template <class V> void Visit(V& v) {
            v("time", time);
            v("count", count);
        }
    };

    struct Particle {
        // In world space, or in the object's space for a local simulation.
        Vec3 position;
        Vec3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float startSize = 0.0f;
        // Current size and colour, updated each step.
        float size = 0.0f;
        Color color;
    };

    float duration = 1.0f;
    bool looping = false;
    bool playOnAwake = true;
    // Uniform ranges (x to y).
    Vec2 startLifetime{0.5f, 1.0f};
    Vec2 startSpeed{1.0f, 3.0f};
    Vec2 startSize{0.1f, 0.3f};
    Color startColor = Color::White();
    // Size multiplier from birth (x) to death (y).
    Vec2 sizeOverLife{1.0f, 0.0f};
    ColorGradient colorOverLife = ColorGradient::Constant(Color::White());
    float rateOverTime = 0.0f;
    std::vector<Burst> bursts{Burst{}};
    Shape shape = Shape::Sphere;
    float shapeRadius = 0.2f;
    float shapeAngle = 25.0f;
    float gravityModifier = 0.0f;
    SimulationSpace simulationSpace = SimulationSpace::World;
    int maxParticles = 200;
    // Particles add their colour (times alpha) to what is behind them: fire, sparks, glows.
    bool additive = false;
    std::int32_t seed = 1;

    template <class V> void Visit(V& v) {
        v("duration", duration);
        v("looping", looping);
        v("playOnAwake", playOnAwake);
        v("startLifetime", startLifetime);
        v("startSpeed", startSpeed);
        v("startSize", startSize);
        v("startColor", startColor);
        v("sizeOverLife", sizeOverLife);
        v("colorOverLife", colorOverLife);
        v("rateOverTime", rateOverTime);
        v("bursts", bursts);
        v("shape", shape);
        v("shapeRadius", shapeRadius);
        v("shapeAngle", shapeAngle);
        v("gravityModifier", gravityModifier);
        v("simulationSpace", simulationSpace);
        v("maxParticles", maxParticles);
        v("additive", additive);
        v("seed", seed);
    }

    // Starts emitting from the beginning of the duration (live particles stay).
    void Play();
    // Stops emitting; live particles run out.
    void Stop();
    // Stops and removes every particle.
    void Clear();
    bool IsPlaying() const { return playing_; }
    // Whether it emits or has live particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }

    // One step of deltaTime seconds: emit, move, age and restyle.
    void Simulate(float deltaTime);
    const std::vector<Particle>& Particles() const { return particles_; }

    // Plays on every switch-on when playOnAwake is set.
    void OnEnable() override;

private:
    float Random01();
    float Range(Vec2 r);
    void Emit(int count);

    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0.0f;
    float rateCarry_ = 0.0f;
    std::size_t nextBurst_ = 0;
    std::uint32_t rng_ = 1;
};

} // namespace Platform

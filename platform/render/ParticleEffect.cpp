/*
 * Runs a particle emitter whose state advances only in Simulate. Play rewinds the clock, the rate
 * carry and the burst cursor; each step then turns due bursts and the steady rate into Emit calls,
 * moves and restyles the particles, and finally removes those whose life is over. Random choices
 * share one generator, so adding or reordering a draw changes the particles that follow for the
 * same seed.
 */
#include "platform/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/math/MathF.h"
#include "platform/math/Quat.h"
#include "platform/reflect/FieldChecks.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

namespace {

constexpr float GRAVITY = 9.81f;

} // namespace

void ParticleEffect::Validate(FieldIssues& issues) {
    RequirePositive(duration, 1.0f, "duration", issues);
    for (const auto& [range, name] :
         {std::pair{&startLifetime, "startLifetime"}, {&startSize, "startSize"}}) {
        RequireNotNegative(range->x, 0.0f, IndexedPath(name, 0), issues);
        RequireNotNegative(range->y, 0.0f, IndexedPath(name, 1), issues);
    }
    RequireWithin(rateOverTime, 0.0f, MAX_RATE_OVER_TIME, 0.0f, "rateOverTime", issues);
    RequireNotNegative(shapeRadius, 0.0f, "shapeRadius", issues);
    RequireWithin(shapeAngle, 0.0f, 180.0f, 25.0f, "shapeAngle", issues);
    RequireWithin(maxParticles, 0, MAX_PARTICLES, 0, "maxParticles", issues);
    for (std::size_t i = 0; i < bursts.size(); ++i) {
        RequireNotNegative(bursts[i].time, 0.0f, IndexedPath("bursts", i) + ".time", issues);
        RequireWithin(bursts[i].count, 0, MAX_PARTICLES, 0, IndexedPath("bursts", i) + ".count", issues);
    }
    // Simulate stops at the first burst that is not due, so an early burst listed behind a later
    // one would be held up by it.
    RequireSortedBy(bursts, &Burst::time, "bursts", "time", issues);
}

void ParticleEffect::OnEnable() {
    if (playOnAwake) {
        Play();
    }
}

void ParticleEffect::Play() {
    // Only a start from the stopped state reseeds; calling Play while playing rewinds the clock
    // but continues the random sequence. A seed of 0 is replaced because xorshift can never leave
    // the zero state.
    if (!playing_) {
        rng_ = seed == 0 ? 1u : static_cast<std::uint32_t>(seed);
    }
    playing_ = true;
    elapsed_ = 0.0f;
    rateCarry_ = 0.0f;
    nextBurst_ = 0;
}

void ParticleEffect::Stop() {
    playing_ = false;
}

void ParticleEffect::Clear() {
    playing_ = false;
    particles_.clear();
}

float ParticleEffect::Random01() {
    // xorshift32: small, fast and the same everywhere.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The upper 24 bits fit a float exactly, so the result lies in [0, 1) and cannot round up to
    // 1.
    return static_cast<float>(rng_ >> 8) / 16777216.0f;
}

float ParticleEffect::Range(Vec2 r) {
    return r.x + (r.y - r.x) * Random01();
}

void ParticleEffect::Emit(int count) {
    const SceneObject& o = GetSceneObject();
    const bool world = simulationSpace == SimulationSpace::World;
    // Particles beyond maxParticles are dropped, not postponed, and take no random draws.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Vec3 dir;
        if (shape == Shape::Sphere) {
            // A uniform direction: z uniform in [-1, 1], angle uniform round it.
            const float z = Random01() * 2.0f - 1.0f;
            const float a = Random01() * 2.0f * Math::Pi;
            const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
            dir = {r * std::cos(a), r * std::sin(a), z};
        } else {
            const float tilt = Random01() * shapeAngle;
            // The tilt away from up is applied first and the spin round up second. In the other
            // order the spin would do nothing, as a turn about up leaves up unchanged.
            dir = Quat::AngleAxis(Random01() * 360.0f, Vec3::Up()) *
                  (Quat::AngleAxis(tilt, Vec3::Right()) * Vec3::Up());
        }
        Particle p;
        // The offset runs along dir, so a particle starts on the line it flies out on.
        const Vec3 localPos = dir * (shapeRadius * Random01());
        p.position = world ? o.TransformPoint(localPos) : localPos;
        p.velocity = (world ? o.TransformDirection(dir) : dir) * Range(startSpeed);
        // A lifetime of 0 passes Validate, and this floor keeps Simulate from dividing by it.
        p.lifetime = std::max(0.01f, Range(startLifetime));
        p.startSize = Range(startSize);
        p.size = p.startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleEffect::Simulate(float deltaTime) {
    if (playing_) {
        elapsed_ += deltaTime;
        // Bursts are listed in time order; each fires once per pass through the duration.
        for (; nextBurst_ < bursts.size() && bursts[nextBurst_].time <= elapsed_; ++nextBurst_) {
            Emit(bursts[nextBurst_].count);
        }
        // The fraction is carried over so that low rates still emit: 30 per second at steps of
        // 0.02 s adds 0.6, so the first step emits none, and the second reaches 1.2, emits one and
        // keeps 0.2.
        rateCarry_ += rateOverTime * deltaTime;
        const int fromRate = static_cast<int>(rateCarry_);
        rateCarry_ -= static_cast<float>(fromRate);
        Emit(fromRate);
        if (elapsed_ >= duration) {
            if (looping) {
                // Subtracting keeps the overshoot: with a duration of 1, an elapsed 1.03 continues
                // at 0.03. Bursts already due by then fire on the next step.
                elapsed_ -= duration;
                nextBurst_ = 0;
            } else {
                playing_ = false;
            }
        }
    }
    const Vec3 gravity = Vec3::Up() * (-GRAVITY * gravityModifier);
    // Particles emitted in this step are included, so they age and move by the full deltaTime at
    // once.
    for (Particle& p : particles_) {
        p.age += deltaTime;
        // Velocity is updated before position, so the move already includes this step's gravity.
        p.velocity += gravity * deltaTime;
        p.position += p.velocity * deltaTime;
        const float life = Math::Clamp01(p.age / p.lifetime);
        p.size = p.startSize * Math::Lerp(sizeOverLife.x, sizeOverLife.y, life);
        const Color c = colorOverLife.Evaluate(life);
        // startColor is read anew here, so changing it recolours live particles, whereas startSize
        // was fixed for each at emission.
        p.color = {startColor.r * c.r, startColor.g * c.g, startColor.b * c.b, startColor.a * c.a};
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

} // namespace Platform

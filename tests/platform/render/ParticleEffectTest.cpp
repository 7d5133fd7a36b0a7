/*
 * Drives a particle effect by hand with fixed time steps and checks what it emits, how long
 * particles last and how they change over their life. Settings go in while the object is off, then
 * activation starts playback and Simulate moves time on. Lifetimes are given as equal bounds,
 * which takes chance out of the particle counts.
 */
#include "platform/render/ParticleEffect.h"

#include <gtest/gtest.h>

#include "ExpectVec.h"
#include "platform/scene/SceneManager.h"

using Platform::ParticleEffect;
using Platform::Vec3;

namespace {

struct ParticleEffectTest : ::testing::Test {
    Platform::SceneManager scenes;
    Platform::Scene& scene = scenes.CreateScene("fx");
    Platform::SceneObject& object = scene.CreateObject("hit");

    // An effect built switched off so that its settings are in place before it plays on activation.
    ParticleEffect& Add() {
        object.SetActive(false);
        auto& fx = object.AddBehaviour<ParticleEffect>();
        fx.startLifetime = {1.0f, 1.0f};
        return fx;
    }
};

} // namespace

TEST_F(ParticleEffectTest, PlaysOnActivationWithItsBurstsAndRunsOut) {
    ParticleEffect& fx = Add();
    fx.bursts = {{0.0f, 5}, {0.5f, 3}};
    object.SetPosition({2, 0, 0});
    object.SetActive(true);
    ASSERT_TRUE(fx.IsPlaying());
    fx.Simulate(0.1f);
    EXPECT_EQ(fx.Particles().size(), 5u);
    fx.Simulate(0.5f);
    EXPECT_EQ(fx.Particles().size(), 8u);
    // Time is now 1.05 s: the five particles born at 0 have passed their 1 s life, while the three
    // born at 0.5 s last until 1.5 s. Emission has ended, yet the effect stays alive until those
    // are gone, which the next step to 1.65 s brings about.
    fx.Simulate(0.45f);
    EXPECT_FALSE(fx.IsPlaying());
    EXPECT_EQ(fx.Particles().size(), 3u);
    fx.Simulate(0.6f);
    EXPECT_FALSE(fx.IsAlive());
}

TEST_F(ParticleEffectTest, RateEmitsPerSecondAndLoopingRepeatsBursts) {
    ParticleEffect& fx = Add();
    fx.bursts = {{0.0f, 2}};
    fx.rateOverTime = 10.0f;
    fx.looping = true;
    // Outlasts the two simulated seconds, so no particle dies and the count equals everything
    // emitted.
    fx.startLifetime = {10.0f, 10.0f};
    object.SetActive(true);
    for (int i = 0; i < 20; ++i) {
        fx.Simulate(0.1f);
    }
    // Two seconds: 20 from the rate, two bursts of 2 (at 0 and after the first loop).
    EXPECT_NEAR(static_cast<double>(fx.Particles().size()), 24.0, 1.0);
    EXPECT_TRUE(fx.IsPlaying());
    // Clearing has to end a looping effect too, although it was still playing a line earlier.
    fx.Clear();
    EXPECT_FALSE(fx.IsAlive());
}

TEST_F(ParticleEffectTest, SizeAndColourFollowTheLifeAndGravityPulls) {
    ParticleEffect& fx = Add();
    fx.bursts = {{0.0f, 1}};
    // With no speed and no shape radius, only gravity can move the particle. Half way through its
    // 1 s life the size is 2 * 0.5 = 1 and the alpha is 0.5.
    fx.startSpeed = {0.0f, 0.0f};
    fx.startSize = {2.0f, 2.0f};
    fx.sizeOverLife = {1.0f, 0.0f};
    fx.colorOverLife = Platform::ColorGradient::Blend(Platform::Color::White(), Platform::Color{1, 1, 1, 0});
    fx.gravityModifier = 1.0f;
    fx.shapeRadius = 0.0f;
    object.SetActive(true);
    fx.Simulate(0.5f);
    ASSERT_EQ(fx.Particles().size(), 1u);
    const ParticleEffect::Particle& p = fx.Particles()[0];
    EXPECT_NEAR(p.size, 1.0f, 1e-4f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4f);
    EXPECT_LT(p.position.y, 0.0f);
}

TEST_F(ParticleEffectTest, TheSameSeedGivesTheSameParticlesAndLocalOnesMoveWithTheObject) {
    ParticleEffect& fx = Add();
    fx.bursts = {{0.0f, 4}};
    fx.simulationSpace = ParticleEffect::SimulationSpace::Local;
    object.SetActive(true);
    fx.Simulate(0.1f);
    // Taken by value, not by reference, because the effect is cleared and replayed before the
    // comparison.
    const auto first = fx.Particles();
    fx.Clear();
    fx.Play();
    fx.Simulate(0.1f);
    ASSERT_EQ(fx.Particles().size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        ExpectNear(fx.Particles()[i].position, first[i].position);
    }
    // Local particles are stored in the object's space: moving it does not change them.
    object.SetPosition({5, 5, 5});
    ExpectNear(fx.Particles()[0].position, first[0].position);
}

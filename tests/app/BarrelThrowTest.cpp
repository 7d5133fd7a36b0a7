// End to end: the scripted barrel throw of tests/e2e/barrel.json through the real input path of a headless
// run. The hero walks up past the camp to the barrel rack, catches a barrel on the rope, turns to the
// crate north of the rack and lets go: the barrel breaks on the crate and explodes, hurting what stands
// inside its blast and nothing beyond, setting the crate alight and shaking the camera.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "HeadlessTrace.h"
#include "framework/event/GameEvent.h"
#include "game/combat/ExplosionComponent.h"
#include "game/combat/HealthComponent.h"
#include "game/combat/PFXTargetComponent.h"
#include "game/player/CameraComponent.h"
#include "game/player/PlayerComponent.h"
#include "game/presentation/CameraVFXComponent.h"
#include "platform/physics/SphereCollider.h"
#include "tests/kit/TestHost.h"
#include "tests/platform/TempDir.h"

namespace {

constexpr const char* BARREL_SCRIPT = "tests/e2e/barrel.json";
// The script lets go at 5.6 s; the run goes on past the end of the shake.
constexpr double RUN_SECONDS = 8.0;
constexpr int RUN_FRAMES = static_cast<int>(RUN_SECONDS * 60);

using TavriloTest::FramesOf;
using TavriloTest::TraceLine;

TEST(BarrelThrow, TheTraceShowsTheCatchTheThrowAndOneBlastThatHurtsSetsAlightAndShakes) {
    TempDir dir;
    const std::vector<TraceLine> trace = TavriloTest::RunTraced(BARREL_SCRIPT, RUN_SECONDS, dir.Path());
    const std::vector<long> grabs = FramesOf(trace, "OnSetGrabbableAsGrabbed");
    const std::vector<long> throws = FramesOf(trace, "OnThrowGrabbable");
    const std::vector<long> blasts = FramesOf(trace, "OnExplode");
    ASSERT_EQ(grabs.size(), 1u) << "one barrel caught at the rack";
    ASSERT_EQ(throws.size(), 1u);
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_LT(grabs.front(), throws.front());
    EXPECT_LT(throws.front(), blasts.front()) << "it explodes on the crate, not on the rope";
    // Armed when caught, disarmed as it goes off.
    EXPECT_EQ(FramesOf(trace, "OnEnableExplosionCollider"), grabs);
    EXPECT_EQ(FramesOf(trace, "OnDisableExplosionCollider"), blasts);
    // One health inside the blast, one batch of fire on it, and the big shake from the explosion's effect.
    EXPECT_EQ(FramesOf(trace, "OnPassImmunityThenApplyDamage"), blasts);
    EXPECT_EQ(FramesOf(trace, "OnSpawnPFXOnTarget"), blasts);
    EXPECT_EQ(FramesOf(trace, "OnPlayCameraVFXShakeBig"), blasts);
}

// What the in-process run of the same script saw of the blast.
struct BarrelBlast : ::testing::Test {
    struct Damage {
        Platform::Handle<Tavrilo::HealthComponent> health;
        std::int32_t damage;
    };

    TavriloTest::TestHost host{{.input = BARREL_SCRIPT}};
    std::int64_t frame = 0;
    std::optional<std::int64_t> blastFrame;
    Platform::Vec3 blastCentre;
    float blastRadius = 0.0f;
    std::int32_t blastPower = 0;
    std::vector<Damage> blastDamages;

    void SetUp() override {
        ASSERT_TRUE(host.IsOpen());
        host->StartGame();
        host.Frames(3);
        frame = 3;
        Kelbrin::GameEvent& bus = host.Bus();
        bus.OnExplode.Attach([this](Tavrilo::ExplosionComponent& explosion) {
            blastFrame = frame;
            blastCentre = explosion.owner->gameObject->Position();
            blastPower = explosion.attackPower;
            const Platform::SceneObject& blast = explosion.colliderProxy->GetSceneObject();
            blastRadius = blast.GetBehaviour<Platform::SphereCollider>()->Radius() * blast.LossyScale().x;
        });
        bus.OnPassImmunityThenApplyDamage.Attach(
            [this](Tavrilo::HealthComponent& health, std::int32_t damage) {
                blastDamages.push_back({&health, damage});
            });
    }
    // Runs until the blast has gone off (at most to the end of the script's run).
    void RunToTheBlast() {
        for (; frame < RUN_FRAMES && !blastFrame; ++frame) {
            host.Frame();
        }
        ASSERT_TRUE(blastFrame.has_value()) << "the barrel went off";
    }
    float DistanceToTheBlast(const Tavrilo::HealthComponent& health) const {
        return (health.owner->gameObject->Position() - blastCentre).Magnitude();
    }
    static int Flames(const Tavrilo::PFXTargetComponent& target) {
        int flames = 0;
        for (const auto& point : target.pos) {
            for (int i = 0; i < point->ChildCount(); ++i) {
                flames += point->Child(i)->ActiveSelf() ? 1 : 0;
            }
        }
        return flames;
    }
};

TEST_F(BarrelBlast, WhatStandsInsideTheRadiusIsHurtAndSetAlightAndWhatStandsBeyondIsUntouched) {
    Tavrilo::HealthComponent* target = host.ComponentNamed<Tavrilo::HealthComponent>("YardCrate_1");
    Tavrilo::HealthComponent* beyond = host.ComponentNamed<Tavrilo::HealthComponent>("YardCrate_2");
    Tavrilo::HealthComponent* hero =
        host.Bus().GetPlayer.Raise()->owner->GetComponent<Tavrilo::HealthComponent>();
    ASSERT_NE(target, nullptr);
    ASSERT_NE(beyond, nullptr);
    ASSERT_NE(hero, nullptr);
    RunToTheBlast();

    EXPECT_GT(blastRadius, 0.0f);
    EXPECT_LT(DistanceToTheBlast(*target), blastRadius) << "the crate hit stands inside the blast";
    EXPECT_GT(DistanceToTheBlast(*beyond), blastRadius) << "the other crate stands beyond it";
    ASSERT_EQ(blastDamages.size(), 1u);
    EXPECT_EQ(blastDamages[0].health.Get(), target);
    EXPECT_EQ(blastDamages[0].damage, blastPower);
    EXPECT_TRUE(target->isDead) << "40 is more than a crate holds";
    EXPECT_EQ(beyond->currentHealth, beyond->CurrentMaxHealth());
    EXPECT_EQ(hero->currentHealth, hero->CurrentMaxHealth()) << "the blast spares the hero";

    // The explosion's two flames burn on the crate's wreck, none on the crate beyond.
    EXPECT_EQ(Flames(*target->owner->GetComponent<Tavrilo::PFXTargetComponent>()), 2);
    EXPECT_EQ(Flames(*beyond->owner->GetComponent<Tavrilo::PFXTargetComponent>()), 0);
}

TEST_F(BarrelBlast, TheBlastShakesTheCameraRigWhichEndsExactlyAtItsRestOffset) {
    RunToTheBlast();
    Kelbrin::Entity& rig = *host.ComponentNamed<Tavrilo::CameraVFXComponent>("CameraRig")->owner;
    const Tavrilo::CameraVFXComponent& vfx = *rig.GetComponent<Tavrilo::CameraVFXComponent>();
    const Tavrilo::CameraComponent& follow = *rig.GetComponent<Tavrilo::CameraComponent>();
    ASSERT_TRUE(vfx.currentState) << "the shake runs";
    float largest = 0.0f;
    for (; frame < RUN_FRAMES && vfx.currentState; ++frame) {
        host.Frame();
        const Platform::Vec3 rest = follow.target->Position() + follow.posOffset;
        largest = std::max(largest, (rig.gameObject->Position() - rest).Magnitude());
    }
    EXPECT_FALSE(vfx.currentState) << "the shake ended within the run";
    EXPECT_GT(largest, 0.05f) << "the rig moved";
    EXPECT_EQ(rig.gameObject->Position(), follow.target->Position() + follow.posOffset);
}

} // namespace

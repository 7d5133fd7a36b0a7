// The swing as the shipped content authors it, on the real frame loop with real physics: the player's
// swing area, rope trigger, weight, trail, rope view and ground circle, swinging at a resource object of
// the hub. The pad's start requests are raised straight on the bus, once a frame, as the pad does.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/event/GameEvent.h"
#include "game/combat/HealthComponent.h"
#include "game/common/AutoDisableComponent.h"
#include "game/shell/GameManager.h"
#include "game/swing/SwingComponent.h"
#include "game/swing/SwingThrowComponent.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RopeView.h"
#include "tests/kit/TestHost.h"

namespace {

constexpr float FRAME_TIME = 1.0f / 60.0f;

using Tavrilo::SwingComponent;

struct SwingContent : ::testing::Test {
    TavriloTest::TestHost host;
    Kelbrin::GameEvent* bus = nullptr;
    SwingComponent* swing = nullptr;
    Platform::SceneObject* player = nullptr;
    // The scene object names of the healths the rope damaged, in order, and the forces it pushed with.
    std::vector<std::string> damaged;
    std::vector<Platform::Vec3> forces;

    void SetUp() override {
        ASSERT_TRUE(host.IsOpen());
        host->StartGame();
        // The base scene starts, the hub loads, and its entities are announced a frame later.
        Frames(5);
        bus = &host->scenes().FindObjectOfType<Tavrilo::GameManager>()->GetMasterSystem()->GetGameEvent();
        Kelbrin::EntityComponent* holder = Entity("Player");
        ASSERT_NE(holder, nullptr);
        holder->TryGetComponentRaw(swing);
        ASSERT_NE(swing, nullptr);
        player = &holder->GetSceneObject();
        bus->OnCheckImmunityThenApplyDamage.Attach([this](Tavrilo::HealthComponent& health, std::int32_t) {
            damaged.push_back(health.owner->gameObject->name);
        });
        bus->OnApplyForceToHealth.Attach(
            [this](Tavrilo::HealthComponent&, Platform::Vec3 force) { forces.push_back(force); });
    }

    Kelbrin::EntityComponent* Entity(std::string_view name) const {
        for (Kelbrin::EntityComponent* holder :
             host->scenes().FindObjectsOfType<Kelbrin::EntityComponent>()) {
            if (holder->GetSceneObject().name == name) {
                return holder;
            }
        }
        return nullptr;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            host->RunFrame(FRAME_TIME);
        }
    }
    // Frames in which the finger is held: a start request before each frame.
    void HoldFrames(int count) {
        for (int i = 0; i < count; ++i) {
            bus->OnStartSwinging.Raise(*swing);
            host->RunFrame(FRAME_TIME);
        }
    }
    // Places the player distance units from the named target, on the world x axis.
    void StandBeside(std::string_view target, float distance) { StandAt(target, {-distance, 0.0f, 0.0f}); }
    // Places the player at the named target's ground point moved by offset (world units).
    void StandAt(std::string_view target, Platform::Vec3 offset) {
        const Platform::Vec3 at = Entity(target)->GetSceneObject().Position();
        player->SetPosition({at.x + offset.x, 0.0f, at.z + offset.z});
        Frames(3);
    }
    Platform::SceneObject& Weight() const { return swing->currentSwingModel->GetSceneObject(); }
    Platform::TrailView& Trail() const { return *swing->currentSwingModel->trailRenderer.Get(); }
    bool RopeCollidersEnabled() const {
        return swing->ropeColliderProxy->Collider()->IsEnabled() &&
               swing->ropeColliderProxyOnCharacter->Collider()->IsEnabled();
    }
};

TEST_F(SwingContent, FarFromEveryTargetTheHeldPadStartsNoSwing) {
    // Up the world z axis from the rock: clear of the hub's props and grabbable piles.
    StandAt("Rock_2", {0.0f, 0.0f, 12.0f});
    HoldFrames(30);
    EXPECT_EQ(swing->currentSwingState, SwingComponent::SwingState::None);
    EXPECT_TRUE(swing->entitiesInsideSwingArea.empty());
    EXPECT_FALSE(Trail().Emitting());
    EXPECT_FALSE(RopeCollidersEnabled());
    EXPECT_TRUE(damaged.empty());
}

TEST_F(SwingContent, BesideATargetTheRopeCirclesAndStrikesItAndNeverThePlayer) {
    StandBeside("Rock_2", 2.5f);
    ASSERT_EQ(swing->entitiesInsideSwingArea.size(), 1u) << "the rock entered the swing area";
    HoldFrames(120);
    ASSERT_EQ(swing->currentSwingState, SwingComponent::SwingState::Swinging);

    ASSERT_FALSE(damaged.empty()) << "the circling rope met the rock";
    for (const std::string& name : damaged) {
        EXPECT_EQ(name, "Rock_2");
    }
    ASSERT_EQ(forces.size(), damaged.size());
    EXPECT_FLOAT_EQ(forces.front().y, 0.0f) << "the knockback is horizontal";
    EXPECT_GT(forces.front().Magnitude(), 0.0f);

    // The look: full-size weight on the circle, the rope from the hand to it, a trail behind it and the
    // ground circle at its bright alpha.
    EXPECT_FLOAT_EQ(Weight().LocalScale().x, 1.0f);
    const Platform::Vec3 centre = player->Position() + player->Up() + player->Forward() * 0.5f;
    EXPECT_NEAR(Platform::Vec3::Distance(Weight().Position(), centre), swing->swingRadius, 0.05f);
    const auto* rope = host->scenes().FindObjectOfType<Platform::RopeView>();
    ASSERT_NE(rope, nullptr);
    EXPECT_LT(Platform::Vec3::Distance(rope->StartPoint(), swing->ropeStartFollowTarget->Position()), 1e-3f);
    EXPECT_LT(Platform::Vec3::Distance(rope->EndPoint(), Weight().Position()), 1e-3f);
    EXPECT_TRUE(Trail().Emitting());
    EXPECT_GT(Trail().Points().size(), 3u);
    EXPECT_NEAR(swing->swingAreaCircle->GetColor().a, SwingComponent::SWING_AREA_CIRCLE_ALPHA_BRIGHT, 1e-4f);
}

TEST_F(SwingContent, AHitThatLowersTheHealthPlaysAPooledBurstOnTheTargetThatGoesAwayByItself) {
    // Standing in for the health system, which takes the damage.
    bus->OnCheckImmunityThenApplyDamage.Attach(
        [](Tavrilo::HealthComponent& health, std::int32_t damage) { health.currentHealth -= damage; });
    std::vector<Platform::Handle<Platform::SceneObject>> bursts;
    bus->OnSpawnedEntity.Attach([&](Kelbrin::Entity& entity) {
        if (entity.HasComponent<Tavrilo::AutoDisableComponent>()) {
            bursts.emplace_back(entity.gameObject);
        }
    });
    StandBeside("Rock_2", 2.5f);
    int frames = 0;
    while (bursts.empty() && frames++ < 120) {
        HoldFrames(1);
    }
    ASSERT_EQ(bursts.size(), 1u) << "one burst for the first hit";
    Platform::SceneObject& burst = *bursts.front().Get();
    EXPECT_TRUE(burst.ActiveInHierarchy());
    EXPECT_TRUE(burst.GetBehaviour<Platform::ParticleEffect>()->IsAlive());
    const Platform::Collider& rock = *Entity("Rock_2")->GetSceneObject().GetBehaviour<Platform::Collider>();
    EXPECT_LT(Platform::Vec3::Distance(rock.ClosestPointOnBounds(burst.Position()), burst.Position()), 1e-3f)
        << "on the rock's bounds";
    // The burst's own timer (0.6 s) hands it back to the pool; the next pass has not come yet.
    HoldFrames(40);
    EXPECT_EQ(bursts.size(), 1u);
    EXPECT_FALSE(burst.ActiveSelf());
}

TEST_F(SwingContent, ReleasingThePadHandsTheWeightToTheThrowMotionAndTheNextHoldSwingsAgain) {
    int motionFrames = 0;
    bus->OnPlaySwingThrowMotion.Attach([&](Tavrilo::SwingThrowComponent&, SwingComponent&, float,
                                           const Kelbrin::Callback&,
                                           const Kelbrin::Callback&) { ++motionFrames; });
    StandBeside("Rock_2", 2.5f);
    HoldFrames(60);
    ASSERT_EQ(swing->currentSwingState, SwingComponent::SwingState::Swinging);

    bus->OnStopSwinging.Raise(*swing);
    // The player's throw plays the release motion; until the throw is served, the weight waits for it.
    HoldFrames(20);
    EXPECT_EQ(swing->currentSwingState, SwingComponent::SwingState::Releasing);
    EXPECT_EQ(motionFrames, 20);
    EXPECT_FLOAT_EQ(Weight().LocalScale().x, 1.0f);
    // The cool-down has run out: the held pad swings again.
    HoldFrames(20);
    EXPECT_EQ(swing->currentSwingState, SwingComponent::SwingState::Swinging);
}

} // namespace

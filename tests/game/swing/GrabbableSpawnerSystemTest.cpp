#include "game/swing/GrabbableSpawnerSystem.h"

#include <gtest/gtest.h>

#include "framework/invoker/EventInvokerSystem.h"
#include "framework/pool/PoolSystem.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/player/PlayerComponent.h"
#include "game/swing/GrabbableItem.h"
#include "game/swing/GrabbableSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/ObjectTemplate.h"
#include "tests/kit/TestWorld.h"

using Tavrilo::GrabbableComponent;
using Tavrilo::GrabbableSpawnerComponent;
using TavriloTest::ComponentOf;

namespace {

struct GrabbableSpawner : ::testing::Test {
    static constexpr float FRAME = 1.0f / 60.0f;
    std::unique_ptr<TavriloTest::TestWorld> world =
        TavriloTest::TestWorld::With<Kelbrin::PoolSystem, Kelbrin::EventInvokerSystem,
                                     Tavrilo::GrabbableSystem, Tavrilo::GrabbableSpawnerSystem>();
    const Platform::ObjectTemplate logTemplate{"grab.log", MakeLog()};
    Tavrilo::GrabbableItem logItem;
    Kelbrin::EntityComponent* spawnerHolder = nullptr;
    GrabbableSpawnerComponent* spawner = nullptr;
    Kelbrin::EntityComponent* playerHolder = nullptr;

    GrabbableSpawner() { logItem.prefab.Set(&logTemplate); }

    // A spawner at the origin with count bare points 1 apart along x and a regenerate trigger.
    void MakeSpawner(int count, bool fromStart) {
        spawnerHolder = &world->MakeEntityComponent<GrabbableSpawnerComponent>();
        spawner = &ComponentOf<GrabbableSpawnerComponent>(*spawnerHolder);
        Platform::SceneObject& root = spawnerHolder->GetSceneObject();
        Platform::SceneObject& points = root.AddChild("points");
        for (int i = 0; i < count; ++i) {
            points.AddChild("p").SetLocalPosition({static_cast<float>(i), 0.5f, 0.0f});
        }
        Platform::SceneObject& zone = root.AddChild("regen_zone");
        zone.AddBehaviour<Platform::SphereCollider>().SetTrigger(true);
        spawner->regenerateCollider = &zone.AddBehaviour<Tavrilo::ColliderTriggerProxy>();
        spawner->spawnPointParent = &points;
        spawner->itemTypes = {&logItem};
        spawner->isSpawnedFromStart = fromStart;
        world->Register(*spawnerHolder);
        playerHolder = &world->MakeEntityComponent<Tavrilo::PlayerComponent>();
        playerHolder->GetSceneObject().AddBehaviour<Platform::SphereCollider>();
        world->Register(*playerHolder);
    }
    GrabbableComponent* At(std::size_t point) const { return spawner->spawnPoints[point].Grabbable.Get(); }
    Platform::SceneObject& Point(std::size_t point) const { return *spawner->spawnPoints[point].Point.Get(); }
    void Remove(GrabbableComponent& grabbable) {
        grabbable.owner->gameObject->SetActive(false);
        world->bus().OnRemovedEntity.Raise(*grabbable.owner);
    }
    void Seconds(float seconds) { world->Frames(static_cast<int>(seconds / FRAME + 0.5f), FRAME); }
    void PlayerInZone(bool inside) {
        Platform::Collider& player = *playerHolder->GetSceneObject().GetBehaviour<Platform::Collider>();
        inside ? spawner->regenerateCollider->OnTriggerEnter(player)
               : spawner->regenerateCollider->OnTriggerExit(player);
    }

private:
    static std::unique_ptr<Platform::SceneObject> MakeLog() {
        auto root = std::make_unique<Platform::SceneObject>("grab.log");
        auto& holder = root->AddBehaviour<Kelbrin::EntityComponent>();
        auto& grabbable = holder.Add<GrabbableComponent>();
        grabbable.rigidbody = &root->AddBehaviour<Platform::PhysicsBody>();
        root->AddBehaviour<Platform::BoxCollider>();
        return root;
    }
};

} // namespace

// Filled at registration, one grabbable per point, without waiting; with every point full the cool-down
// does not run.
TEST_F(GrabbableSpawner, FromTheStartEveryPointHoldsOneAndAFullSpawnerNeverCountsDown) {
    MakeSpawner(3, true);
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_NE(At(i), nullptr);
        EXPECT_EQ(At(i)->owner->gameObject->Parent(), &Point(i));
        EXPECT_LT(Platform::Vec3::Distance(At(i)->owner->gameObject->Position(), Point(i).Position()), 1e-5f);
    }
    EXPECT_NE(At(0), At(1));
    Seconds(10.0f);
    EXPECT_FLOAT_EQ(spawner->spawnCooldown, spawner->spawnCooldownDuration);
    EXPECT_EQ(world->entities().GetEntityNumbers<Tavrilo::GrabbableComponentGroup>(), 3);
}

// A grabbable that leaves play frees its point; the first free point in list order is refilled first, one
// cool-down after the other.
TEST_F(GrabbableSpawner, FreedPointsRefillInListOrderOneCoolDownApart) {
    MakeSpawner(3, true);
    GrabbableComponent* second = At(1);
    Remove(*At(2));
    Remove(*second);
    EXPECT_EQ(At(1), nullptr);
    Seconds(2.9f);
    EXPECT_EQ(At(1), nullptr);
    Seconds(0.2f);
    ASSERT_NE(At(1), nullptr);
    EXPECT_EQ(At(2), nullptr);
    EXPECT_EQ(At(1), second) << "the pool hands the removed copy out again";
    Seconds(3.0f);
    EXPECT_NE(At(2), nullptr);
}

// While the player stands in the regenerate trigger the cool-down holds still; it runs on after it leaves.
TEST_F(GrabbableSpawner, ThePlayerInTheRegenerateTriggerHoldsTheCoolDown) {
    MakeSpawner(2, true);
    Remove(*At(0));
    Seconds(1.0f);
    PlayerInZone(true);
    Seconds(5.0f);
    EXPECT_EQ(At(0), nullptr);
    EXPECT_NEAR(spawner->spawnCooldown, 2.0f, 0.02f);
    PlayerInZone(false);
    Seconds(1.9f);
    EXPECT_EQ(At(0), nullptr);
    Seconds(0.2f);
    EXPECT_NE(At(0), nullptr);
}

// Carried more than 25 units from the spawner, a grabbable frees its point and stays in play; the point
// gets a new one a cool-down later.
TEST_F(GrabbableSpawner, AGrabbableCarriedFarFreesItsPointAndStaysInPlay) {
    MakeSpawner(1, true);
    GrabbableComponent& carried = *At(0);
    carried.owner->gameObject->SetParent(nullptr, true);
    carried.owner->gameObject->SetPosition({25.5f, 0.0f, 0.0f});
    world->Frame(GrabbableSpawner::FRAME);
    EXPECT_EQ(At(0), nullptr);
    Seconds(3.1f);
    ASSERT_NE(At(0), nullptr);
    EXPECT_NE(At(0), &carried);
    EXPECT_TRUE(carried.owner->gameObject->ActiveSelf());
}

// The point grows from the curve's start to full size in 0.5 s with its grabbable; the grabbable's body
// rests meanwhile and is simulated again afterwards, unless the swing took it.
TEST_F(GrabbableSpawner, APointGrowsWithItsGrabbableHeldStill) {
    MakeSpawner(2, true);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(Point(i).LocalScale().x, 0.0f);
        EXPECT_TRUE(At(i)->rigidbody->IsKinematic());
    }
    At(1)->owner->gameObject->SetParent(nullptr, true);
    world->bus().OnSetGrabbableAsGrabbed.Raise(*At(1));
    Seconds(0.25f);
    EXPECT_NEAR(Point(0).LocalScale().x, 0.5f, 0.05f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(Point(0).LocalScale().x, 1.0f);
    EXPECT_FALSE(At(0)->rigidbody->IsKinematic());
    EXPECT_TRUE(At(1)->rigidbody->IsKinematic()) << "held on the rope";
}

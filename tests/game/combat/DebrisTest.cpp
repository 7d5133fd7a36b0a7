// The two kinds of debris: the self-exploder of a broken grabbable and the split animation of a death,
// pooled templates built in code whose pieces are physics bodies in a world without gravity.
#include <gtest/gtest.h>

#include "framework/pool/PoolSystem.h"
#include "game/combat/SelfExploderSystem.h"
#include "game/combat/SplitAnimationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/scene/ObjectTemplate.h"
#include "tests/kit/TestWorld.h"

using Tavrilo::SelfExploderComponent;
using Tavrilo::SplitAnimationComponent;
using TavriloTest::ComponentOf;

namespace {

constexpr Platform::Vec3 PIECE_POSITION{0.5f, 0.0f, 0.0f};
constexpr Platform::Vec3 PIECE_SCALE{0.4f, 0.4f, 0.4f};

// A template root with an entity holding a C and two pieces, each a body with a box collider.
template <class C> std::unique_ptr<Platform::SceneObject> MakeDebris(const char* name) {
    auto root = std::make_unique<Platform::SceneObject>(name);
    C& debris = root->AddBehaviour<Kelbrin::EntityComponent>().Add<C>();
    std::vector<Platform::Handle<Platform::SceneObject>> pieces;
    for (float side : {1.0f, -1.0f}) {
        Platform::SceneObject& piece = root->AddChild("piece");
        piece.SetLocalPose(PIECE_POSITION * side, Platform::Quat::Identity(), PIECE_SCALE);
        piece.AddBehaviour<Platform::PhysicsBody>();
        piece.AddBehaviour<Platform::BoxCollider>();
        pieces.emplace_back(&piece);
    }
    if constexpr (std::is_same_v<C, SelfExploderComponent>) {
        debris.partTranforms = pieces;
    } else {
        debris.parts = pieces;
        debris.shrinkScaleCurve = Platform::Curve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    }
    return root;
}

struct SelfExploder : ::testing::Test {
    std::unique_ptr<TavriloTest::TestWorld> world =
        TavriloTest::TestWorld::With<Kelbrin::PoolSystem, Tavrilo::SelfExploderSystem>();
    const Platform::ObjectTemplate exploderTemplate{"exploder.log",
                                                    MakeDebris<SelfExploderComponent>("exploder.log")};
    Kelbrin::EntityComponent& Template() const {
        return *exploderTemplate.Root().GetBehaviour<Kelbrin::EntityComponent>();
    }

    // The exploder the pool handed out last.
    SelfExploderComponent* Last() const {
        SelfExploderComponent* found = nullptr;
        world->entities().Foreach<Tavrilo::SelfExploderComponentGroup>(
            [&](Tavrilo::SelfExploderComponentGroup& group) { found = group.data1; });
        return found;
    }
};

struct SplitAnimation : ::testing::Test {
    std::unique_ptr<TavriloTest::TestWorld> world =
        TavriloTest::TestWorld::With<Kelbrin::PoolSystem, Tavrilo::SplitAnimationSystem>();
    const Platform::ObjectTemplate splitTemplate{"split.tree",
                                                 MakeDebris<SplitAnimationComponent>("split.tree")};

    // Takes a split animation from the pool and registers it, as a dying health does.
    SplitAnimationComponent& Split() {
        Kelbrin::Entity* entity = world->bus().OnSpawnEntityFromPool.Raise(
            splitTemplate.Root().GetBehaviour<Kelbrin::EntityComponent>());
        world->bus().OnSpawnedEntity.Raise(*entity);
        return *entity->GetComponent<SplitAnimationComponent>();
    }
};

} // namespace

TEST_F(SelfExploder, ATemplateWithoutASelfExploderIsIgnored) {
    const Platform::ObjectTemplate plain{"fx", MakeDebris<SplitAnimationComponent>("fx")};
    world->bus().OnSpawnSelfExploder.Raise(*plain.Root().GetBehaviour<Kelbrin::EntityComponent>(),
                                           Platform::Vec3::Zero());
    EXPECT_EQ(world->recorder.Count("OnSpawnEntityFromPool"), 0);
}

// Placed where the grabbable broke, the pieces fly outward and shrink linearly: half their size at 1.5 s,
// gone with the entity at 3 s. A reused copy starts with its pieces put back together at full size.
TEST_F(SelfExploder, ThePiecesFlyOutShrinkToNothingAndAReusedCopyStartsWhole) {
    const Platform::Vec3 at{2.0f, 1.0f, 0.0f};
    world->bus().OnSpawnSelfExploder.Raise(Template(), at);
    SelfExploderComponent& exploder = *Last();
    Platform::SceneObject& root = *exploder.owner->gameObject;
    EXPECT_EQ(root.Position(), at);
    world->Step();
    const Platform::SceneObject& piece = *exploder.parts.front().Transform.Get();
    const Platform::Vec3 outward = piece.Position() - at;
    EXPECT_GT(Platform::Vec3::Dot(piece.GetBehaviour<Platform::PhysicsBody>()->Velocity(), outward), 0.0f);

    world->Frames(90, 1.0f / 60.0f);
    EXPECT_NEAR(piece.LocalScale().x, PIECE_SCALE.x * 0.5f, 0.01f);
    world->Steps(30);
    world->Frames(91, 1.0f / 60.0f);
    EXPECT_FALSE(root.ActiveSelf());
    EXPECT_EQ(world->recorder.Count("OnRemovedEntity"), 1);

    world->bus().OnSpawnSelfExploder.Raise(Template(), Platform::Vec3::Zero());
    ASSERT_EQ(Last(), &exploder) << "the pool hands the same copy out again";
    EXPECT_EQ(piece.LocalPosition(), PIECE_POSITION);
    EXPECT_EQ(piece.LocalScale(), PIECE_SCALE);
    EXPECT_FLOAT_EQ(exploder.explosionTime, 0.0f);
}

// Three seconds of falling apart under physics, then 0.2 s of shrinking with the pieces frozen where they
// fell; each shrink frame uses the curve at the time before its own step, so the entity goes without a
// frame at the curve's end value.
TEST_F(SplitAnimation, ThePiecesFallApartThenFreezeAndShrinkAway) {
    SplitAnimationComponent& split = Split();
    Platform::SceneObject& piece = *split.partsInitialData.front().Transform.Get();
    auto* body = piece.GetBehaviour<Platform::PhysicsBody>();
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_TRUE(piece.GetBehaviour<Platform::Collider>()->IsEnabled());

    world->Updates(1, 3.0f);
    EXPECT_TRUE(body->IsKinematic()) << "frozen where it fell";
    EXPECT_FALSE(piece.GetBehaviour<Platform::Collider>()->IsEnabled());
    world->Updates(1, 0.05f);
    EXPECT_FLOAT_EQ(piece.LocalScale().x, PIECE_SCALE.x) << "the first shrink frame uses the curve at 0";
    world->Updates(2, 0.05f);
    EXPECT_FLOAT_EQ(piece.LocalScale().x, PIECE_SCALE.x * 0.5f);
    EXPECT_TRUE(split.owner->gameObject->ActiveSelf());
    world->Updates(1, 0.05f);
    EXPECT_FLOAT_EQ(piece.LocalScale().x, PIECE_SCALE.x * 0.25f) << "the last scale comes before the end";
    EXPECT_FALSE(split.owner->gameObject->ActiveSelf());
    EXPECT_EQ(world->recorder.Count("OnRemovedEntity"), 1);
}

TEST_F(SplitAnimation, APooledCopyReusedForASecondDeathStartsWholeAndSimulated) {
    SplitAnimationComponent& split = Split();
    Platform::SceneObject& piece = *split.partsInitialData.front().Transform.Get();
    piece.SetLocalPosition({3.0f, -1.0f, 2.0f});
    world->Updates(1, 3.0f);
    world->Updates(5, 0.05f);
    ASSERT_FALSE(split.owner->gameObject->ActiveSelf());

    ASSERT_EQ(&Split(), &split);
    EXPECT_EQ(piece.LocalPosition(), PIECE_POSITION);
    EXPECT_EQ(piece.LocalScale(), PIECE_SCALE);
    EXPECT_FALSE(piece.GetBehaviour<Platform::PhysicsBody>()->IsKinematic());
    EXPECT_EQ(split.partsInitialData.size(), 2u) << "recorded once per copy";
}

// The valley jumper: the player carried from the nearer bank to the other along the swing point, the rope
// out to the anchor and back, the block down during the swing, and the locks during and after it.
#include "game/swing/ValleyJumper.h"

#include <gtest/gtest.h>

#include "game/player/PlayerComponent.h"
#include "platform/physics/PhysicsBody.h"
#include "tests/kit/TestWorld.h"
#include "tests/platform/ExpectVec.h"

using Platform::Vec3;

namespace {

// Two banks 12 units apart on the x axis, the swing point between them at height 2 and the rope's
// anchor 5 above that.
struct ValleyJumperTest : ::testing::Test {
    // The members depend on their order of declaration: the world owns the scene the root is
    // created in, and the other objects are children of that root.
    std::unique_ptr<TavriloTest::TestWorld> world = TavriloTest::TestWorld::With<>();
    Platform::SceneObject& root = world->scene().CreateObject("jumper");
    Tavrilo::ValleyJumper& jumper = root.AddBehaviour<Tavrilo::ValleyJumper>();
    Platform::SceneObject& bank1 = root.AddChild("bank_1");
    Platform::SceneObject& bank2 = root.AddChild("bank_2");
    Platform::SceneObject& swingPos = root.AddChild("swing_pos");
    Platform::SceneObject& anchor = root.AddChild("anchor");
    Platform::SceneObject& block = root.AddChild("block");
    Platform::RopeView& rope = root.AddChild("rope").AddBehaviour<Platform::RopeView>();
    Tavrilo::PlayerComponent* player = nullptr;
    Platform::SceneObject* body = nullptr;

    ValleyJumperTest() {
        bank1.SetPosition({-6, 0, 0});
        bank2.SetPosition({6, 0, 0});
        swingPos.SetPosition({0, 2, 0});
        anchor.SetPosition({0, 7, 0});
        jumper.point1 = &bank1;
        jumper.point2 = &bank2;
        jumper.swingPos = &swingPos;
        jumper.ropeEndPos = &anchor;
        jumper.block = &block;
        jumper.rope = &rope;
        // Starts lowered, so that finding it active after the set-up proves the activation raised
        // it.
        block.SetActive(false);
        Kelbrin::Entity& entity = world->MakeEntity<Tavrilo::PlayerComponent>();
        body = entity.gameObject;
        body->AddBehaviour<Platform::PhysicsBody>();
        player = entity.GetComponent<Tavrilo::PlayerComponent>();
        // Comes after the references are assigned, followed by the activation, which already
        // places the rope and raises the block.
        jumper.Awake();
        jumper.Activate();
    }
    // Adding 0.5 before the cast rounds to the nearest frame; plain truncation could lose one when
    // the product falls just below a whole number.
    void Seconds(float seconds) { world->Frames(static_cast<int>(seconds * 60.0f + 0.5f), 1.0f / 60.0f); }
};

} // namespace

TEST_F(ValleyJumperTest, CarriesThePlayerFromTheNearerBankToTheOtherOnTheRope) {
    ExpectNear(rope.StartPoint(), anchor.Position());
    ExpectNear(rope.EndPoint(), anchor.Position());
    EXPECT_TRUE(block.ActiveSelf()) << "raised by the activation";
    // One unit from the first bank and eleven from the second, so the first is the nearer and the
    // swing must go to the second.
    body->SetPosition({-5, 0, 0});
    jumper.Swing(*player);
    EXPECT_TRUE(jumper.isSwinging);
    EXPECT_FALSE(block.ActiveSelf());
    EXPECT_TRUE(body->GetBehaviour<Platform::PhysicsBody>()->IsKinematic());
    Seconds(0.5f);
    EXPECT_LT(Vec3::Distance(body->Position(), swingPos.Position()), 0.1f) << "following the swing point";
    ExpectNear(rope.EndPoint(), anchor.Position());
    // A request in the middle of the swing. The swing still ends within the next second and lands
    // on the far side, so the request neither restarts it nor turns it round.
    jumper.Swing(*player);
    Seconds(1.0f);
    EXPECT_FALSE(jumper.isSwinging);
    EXPECT_TRUE(jumper.isCoolingdown);
    EXPECT_LT(Vec3::Distance(body->Position(), bank2.Position()), 5.0f) << "landing towards the far bank";
    EXPECT_GT(body->Position().x, 0.0f);
    EXPECT_FALSE(body->GetBehaviour<Platform::PhysicsBody>()->IsKinematic());
    EXPECT_TRUE(block.ActiveSelf());
    ExpectNear(rope.EndPoint(), anchor.Position()); // collapsed again
    const Vec3 landed = body->Position();
    jumper.Swing(*player);
    EXPECT_FALSE(jumper.isSwinging) << "locked for a second after the swing";
    // 1.1 s is just over the one-second lock. The player has not moved since landing, so the
    // refused request was dropped and not kept for later.
    Seconds(1.1f);
    EXPECT_FALSE(jumper.isCoolingdown);
    ExpectNear(body->Position(), landed);
}

TEST_F(ValleyJumperTest, APlayerHalfWayBetweenTheBanksSwingsToTheFirst) {
    // Equally far from both banks, sqrt(36 + 9) = 6.7 each. The tie is settled as if the second
    // bank were the nearer one, so the player ends up on the side of negative x.
    body->SetPosition({0, 0, 3});
    jumper.Swing(*player);
    Seconds(2.0f);
    EXPECT_LT(body->Position().x, 0.0f);
}

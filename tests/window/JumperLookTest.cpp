// The valley jumper in the game's window: once active, the hero stepping into its trigger by the chasm is
// drawn mid-jump high over the chasm, on a rope from the hand up to the anchor. Skips when no window can
// be opened.
#include <cmath>

#include "EconomyLook.h"
#include "game/swing/ValleyJumper.h"
#include "platform/math/Quat.h"
#include "platform/physics/PhysicsBody.h"

namespace {

struct JumperLook : TavriloTest::EconomyLook {};

bool IsRope(const Rgb& c) {
    return std::abs(c.r - 0.6f) < 0.12f && std::abs(c.g - 0.45f) < 0.12f && std::abs(c.b - 0.25f) < 0.12f;
}

} // namespace

TEST_F(JumperLook, TheHeroIsDrawnMidJumpOverTheChasmOnTheRope) {
    auto* jumper = (*game)->scenes().FindObjectOfType<Tavrilo::ValleyJumper>();
    ASSERT_NE(jumper, nullptr);
    jumper->Activate();
    // The hero steps into the trigger from the near bank.
    Platform::SceneObject& hero = *Bus().GetPlayer.Raise()->owner->gameObject;
    const Platform::Vec3 start =
        jumper->point1->Position() + Platform::Quat::Euler(0, -45, 0) * Platform::Vec3{2.5f, 0, 0};
    hero.SetPosition(start);
    if (auto* body = hero.GetBehaviour<Platform::PhysicsBody>()) {
        body->SetPosition(start);
    }
    Seconds(0.2f);
    ASSERT_TRUE(jumper->isSwinging) << "the trigger took the hero";
    Seconds(0.45f);
    Draw("jumper_mid_jump");

    const Platform::Vec3 at = Platform::Quat::Euler(0, -45, 0).Inverse() * hero.Position();
    EXPECT_GT(at.x, 34.0f) << "over the chasm";
    EXPECT_LT(at.x, 38.0f);
    EXPECT_GT(hero.Position().y, 1.5f) << "high above its floor";
    const Platform::Camera& camera = *Platform::Camera::Main((*game)->scenes());
    const Platform::Vec3 hand = camera.WorldToScreenPoint(jumper->ropeStartPos->Position());
    const Platform::Vec3 anchor = camera.WorldToScreenPoint(jumper->ropeEndPos->Position());
    int drawn = 0;
    for (float s = 0.3f; s <= 0.71f; s += 0.2f) {
        const Platform::Vec3 p = hand + (anchor - hand) * s;
        drawn += PixelsIn({{p.x - 10.0f, p.y - 10.0f}, {20.0f, 20.0f}}, IsRope) > 0 ? 1 : 0;
    }
    EXPECT_EQ(drawn, 3) << "the rope runs from the hand up to the anchor";
}

// The quarry in the game's window: a hero standing before its gate sees the grey rocks where they stand
// inside, the wooden fence round them and the gate's boulder in the opening. Skips when no window can be
// opened.
#include <cmath>
#include <string>

#include "EconomyLook.h"
#include "game/combat/HealthComponent.h"
#include "platform/math/Quat.h"
#include "platform/physics/PhysicsBody.h"

namespace {

// Grey, a little blue: the rocks' stone (the quarry's sandy floor is yellower, the grass green).
bool IsStone(const Rgb& c) {
    return std::abs(c.r - c.g) < 0.06f && std::abs(c.g - c.b) < 0.08f && c.r > 0.45f;
}

// A map-local point of the hub in the world.
Platform::Vec3 World(float x, float y, float z) {
    return Platform::Quat::Euler(0, -45, 0) * Platform::Vec3{x, y, z};
}

struct QuarryLook : TavriloTest::EconomyLook {
    // The share of the pixels in the screen square of 24 units round the world point for which test holds.
    template <class Test> float ShareAround(Platform::Vec3 world, Test test) const {
        const Platform::Vec3 s = Platform::Camera::Main((*game)->scenes())->WorldToScreenPoint(world);
        const Platform::Rect square{{s.x - 12.0f, s.y - 12.0f}, {24.0f, 24.0f}};
        const Platform::Vec2 size =
            window->GetScreen().ToPixels(square.Max()) - window->GetScreen().ToPixels(square.min);
        return static_cast<float>(PixelsIn(square, test)) / (size.x * size.y);
    }
};

} // namespace

TEST_F(QuarryLook, TheRocksShowGreyWhereTheyStandInsideTheWoodenFenceBehindTheGatesBoulder) {
    Platform::SceneObject& hero = *Bus().GetPlayer.Raise()->owner->gameObject;
    const Platform::Vec3 stand = World(20, 0, 12);
    hero.SetPosition(stand);
    if (auto* body = hero.GetBehaviour<Platform::PhysicsBody>()) {
        body->SetPosition(stand);
    }
    Seconds(2.0f);
    Draw("quarry");

    for (const char* name : {"Rock_01", "Rock_02", "Rock_03"}) {
        const auto* rock = game->ComponentNamed<Tavrilo::HealthComponent>(name);
        ASSERT_NE(rock, nullptr) << name;
        EXPECT_GT(ShareAround(rock->model->Position() + Platform::Vec3{0, 0.6f, 0}, IsStone), 0.6f)
            << name << " shows grey where it stands";
    }
    EXPECT_LT(ShareAround(World(24, 0.02f, 21), IsStone), 0.1f) << "the floor between the rocks is no stone";
    EXPECT_GT(ShareAround(World(24, 0.7f, 15.8f), TavriloTest::IsWoody), 0.2f)
        << "the fence's rail east of the gate";
    EXPECT_GT(ShareAround(World(18, 1.2f, 16.6f), IsStone), 0.6f) << "the boulder fills the gate";
}

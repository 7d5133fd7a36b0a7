// The campfire of the shipped hub: a player hurt through the bus heals there, one point each half second,
// and nowhere else.
#include <gtest/gtest.h>

#include "framework/ecs/EntityComponent.h"
#include "framework/event/GameEvent.h"
#include "game/combat/HealthComponent.h"
#include "game/player/PlayerComponent.h"
#include "platform/physics/PhysicsBody.h"
#include "tests/kit/TestHost.h"

namespace {

// Goes through the entity components found in the scenes and returns the object of the first one
// whose name matches, or nullptr when there is none, which the caller must check before using it.
Platform::SceneObject* FindEntityObject(TavriloTest::TestHost& host, std::string_view name) {
    for (Kelbrin::EntityComponent* holder : host->scenes().FindObjectsOfType<Kelbrin::EntityComponent>()) {
        if (holder->GetSceneObject().name == name) {
            return &holder->GetSceneObject();
        }
    }
    return nullptr;
}

} // namespace

TEST(Campfire, AHurtPlayerHealsOnePointPerHalfSecondInsideTheCampfireAreaAndNotOutsideIt) {
    TavriloTest::TestHost host;
    ASSERT_TRUE(host.IsOpen());
    host->StartGame();
    host.Frames(5);
    Kelbrin::GameEvent& bus = host.Bus();
    Kelbrin::Entity& player = *bus.GetPlayer.Raise()->owner;
    Tavrilo::HealthComponent& health = *player.GetComponent<Tavrilo::HealthComponent>();
    Platform::PhysicsBody& body = *player.gameObject->GetBehaviour<Platform::PhysicsBody>();
    const Platform::SceneObject* campfire = FindEntityObject(host, "heal_zone");
    ASSERT_NE(campfire, nullptr);
    ASSERT_EQ(health.currentHealth, 100);

    // At 60 frames a second these 120 frames span two seconds, enough for four heals if the fire
    // reached the spawn, so a steady 100 - 30 = 70 shows that it does not.
    bus.OnPassImmunityThenApplyDamage.Raise(health, 30);
    host.Frames(2 * 60);
    EXPECT_EQ(health.currentHealth, 70) << "at the spawn, 5.7 m from the fire, outside its 4 m";

    body.SetPosition(campfire->Position() + Platform::Vec3{1.5f, 0.0f, 0.0f});
    // Two seconds hold four heals, 70 to 74, and 73 is accepted too because the last may fall just
    // past the final frame.
    host.Frames(2 * 60 + 3);
    EXPECT_GE(health.currentHealth, 73) << "two seconds inside";
    EXPECT_LE(health.currentHealth, 74);

    body.SetPosition({0.0f, 0.0f, 0.0f});
    host.Frames(3);
    // Read three frames after the move, so that leaving the area has taken effect before the
    // baseline is fixed.
    const std::int32_t left = health.currentHealth;
    host.Frames(2 * 60);
    EXPECT_EQ(health.currentHealth, left) << "no heal once out";
    EXPECT_GT(host.recorder.Count("OnIncreaseHealth"), 2);
}

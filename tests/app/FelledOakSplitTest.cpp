// End to end: the felled oak of tests/e2e/fell-oak.json falls apart. Its death takes a split animation
// from the pool at the oak's place: the trunk and crown pieces fall under physics for three seconds, then
// shrink away and the debris goes back to the pool.
#include <optional>

#include <gtest/gtest.h>

#include "framework/ecs/EntityComponent.h"
#include "framework/event/GameEvent.h"
#include "game/combat/SplitAnimationComponent.h"
#include "tests/kit/TestHost.h"

TEST(FelledOakSplit, TheFelledOakFallsApartAndItsPiecesShrinkAway) {
    TavriloTest::TestHost host({.input = "tests/e2e/fell-oak.json"});
    ASSERT_TRUE(host.IsOpen());
    host->StartGame();
    host.Frame();
    Tavrilo::SplitAnimationComponent* split = nullptr;
    std::optional<int> splitFrame;
    int frame = 1;
    host.Bus().OnSpawnedEntity.Attach([&](Kelbrin::Entity& entity) {
        if (auto* pieces = entity.GetComponent<Tavrilo::SplitAnimationComponent>();
            pieces != nullptr && !split) {
            split = pieces;
            splitFrame = frame;
        }
    });
    Platform::Vec3 crownAtSplit;
    float crownFall = 0.0f;
    for (; frame < 12 * 60; ++frame) {
        host.Frame();
        if (split == nullptr) {
            continue;
        }
        const Platform::SceneObject& crown = *split->partsInitialData[2].Transform.Get();
        if (frame == *splitFrame) {
            crownAtSplit = crown.Position();
        }
        if (frame == *splitFrame + 60) {
            crownFall = crownAtSplit.y - crown.Position().y;
        }
        if (frame == *splitFrame + 3 * 60 + 20) {
            break;
        }
    }
    ASSERT_NE(split, nullptr) << "the oak fell and its split animation was spawned";
    const Platform::SceneObject* oak = nullptr;
    for (Kelbrin::EntityComponent* holder : host->scenes().FindObjectsOfType<Kelbrin::EntityComponent>()) {
        oak = holder->GetSceneObject().name == "Oak_02" ? &holder->GetSceneObject() : oak;
    }
    ASSERT_NE(oak, nullptr);
    EXPECT_LT(Platform::Vec3::Distance(split->owner->gameObject->Position(), oak->Position()), 0.01f)
        << "at the felled oak";
    EXPECT_GT(crownFall, 0.5f) << "the crown fell under physics";
    EXPECT_FALSE(split->owner->gameObject->ActiveSelf()) << "shrunk away and back in the pool";
}

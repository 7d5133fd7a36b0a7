// The pine woods' standing objects as a run meets them: the pines and rocks fall into their drops and are
// stored under their own ids, the torch stand lays torches whose flame sets a pine alight while the rope
// holds one, and the spring heals within its 3 m.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/event/GameEvent.h"
#include "game/combat/HealthComponent.h"
#include "game/combat/PFXApplierComponent.h"
#include "game/combat/PFXTargetComponent.h"
#include "game/economy/ResDropComponent.h"
#include "game/economy/ResItem.h"
#include "game/player/PlayerComponent.h"
#include "game/shell/GameManager.h"
#include "game/shell/Singleton.h"
#include "game/swing/GrabbableComponent.h"
#include "game/swing/GrabbableSpawnerComponent.h"
#include "platform/physics/PhysicsBody.h"
#include "tests/kit/TestHost.h"

namespace {

constexpr const char* BRIDGE_BUILT =
    R"({"gameSaveData":{"buildingBuilderDatas":[{"id":"hub.bridge","ratio":1.0}]}})";

void StartInTheWoods(TavriloTest::TestHost& host) {
    host->prefs().Set(Tavrilo::Singleton::SaveDataPath, BRIDGE_BUILT);
    host->StartGame();
    host.Frames(5);
}

// Each felled in one blow drops its whole store of items, and the save keeps it felled under its id.
TEST(PineWoodsContent, APineAndARockFallIntoTheirDropsAndAreStoredUnderTheirIds) {
    struct Case {
        const char* name;
        const char* savedId;
        const char* item;
        std::int32_t dropped;
    };
    const std::vector<Case> cases{
        {"Pine_1", "pine.tree.01", "item.wood", 8},
        {"Pine_6", "pine.tree.06", "item.wood", 8},
        {"Rock_3", "pine.rock.03", "item.stone", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TavriloTest::TestHost host;
        ASSERT_TRUE(host.IsOpen());
        StartInTheWoods(host);
        auto* health = host.ComponentNamed<Tavrilo::HealthComponent>(c.name);
        ASSERT_NE(health, nullptr);
        std::map<std::string, std::int32_t> dropped;
        host.Bus().OnSpawnedEntity.Attach([&dropped](Kelbrin::Entity& entity) {
            if (const auto* drop = entity.GetComponent<Tavrilo::ResDropComponent>()) {
                dropped[drop->item.Get()->ID()] += drop->itemCount;
            }
        });
        host.Bus().OnApplyDamageUntilDie.Raise(*health);
        host.Frames(2);
        EXPECT_TRUE(health->isDead);
        EXPECT_EQ(dropped, (std::map<std::string, std::int32_t>{{c.item, c.dropped}}));
        host.Manager()->SaveGameData();
        const auto stored = host->prefs().Get(Tavrilo::Singleton::SaveDataPath);
        ASSERT_TRUE(stored.has_value());
        const nlohmann::json healths = nlohmann::json::parse(*stored)["gameSaveData"]["healthDatas"];
        EXPECT_NE(std::find(healths.begin(), healths.end(),
                            nlohmann::json{{"id", c.savedId}, {"currentHealth", 0}}),
                  healths.end());
    }
}

// The stand lays a torch on each of its two points from the start; taken on the rope beside a pine, the
// torch's flame sets the pine alight.
TEST(PineWoodsContent, ATorchHeldBesideAPineSetsItAlight) {
    TavriloTest::TestHost host;
    ASSERT_TRUE(host.IsOpen());
    StartInTheWoods(host);
    host.Frames(60);
    const auto* stand = host.ComponentNamed<Tavrilo::GrabbableSpawnerComponent>("TorchStand");
    ASSERT_NE(stand, nullptr);
    ASSERT_EQ(stand->spawnPoints.size(), 2u);
    for (const auto& point : stand->spawnPoints) {
        const Tavrilo::GrabbableComponent* grabbable = point.Grabbable.Get();
        ASSERT_NE(grabbable, nullptr);
        EXPECT_EQ(grabbable->owner->gameObject->name, "grab.torch");
    }
    Tavrilo::GrabbableComponent& torch = *stand->spawnPoints.front().Grabbable.Get();
    auto* applier = torch.owner->GetComponent<Tavrilo::PFXApplierComponent>();
    ASSERT_NE(applier, nullptr);
    EXPECT_FALSE(applier->isActive) << "cold while it lies on the stand";
    auto* pine = host.ComponentNamed<Tavrilo::PFXTargetComponent>("Pine_4");
    ASSERT_NE(pine, nullptr);
    std::vector<const Tavrilo::PFXTargetComponent*> alight;
    host.Bus().OnSpawnPFXOnTarget.Attach(
        [&alight](Tavrilo::PFXTargetComponent& target, const Tavrilo::PFXTargetSpawnParamaters&) {
            alight.push_back(&target);
        });
    Platform::SceneObject& object = *torch.owner->gameObject;
    object.SetParent(nullptr, true);
    object.SetPosition(pine->owner->gameObject->Position() + Platform::Vec3{0.0f, 1.5f, 0.0f});
    // What the rope's grab raises for a grabbable with an applier.
    host.Bus().OnSetGrabbableAsGrabbed.Raise(torch);
    host.Bus().OnActivatePFXApplier.Raise(*applier);
    host.Frames(3);
    EXPECT_TRUE(applier->isActive) << "lit while held";
    EXPECT_NE(std::find(alight.begin(), alight.end(), pine), alight.end()) << "the pine caught fire";
}

// A hurt hero heals by the spring, one point each half second, inside its 3 m and not beyond (the campfire's
// zone it is made from reaches 4 m).
TEST(PineWoodsContent, TheSpringHealsAHurtHeroWithinThreeMetres) {
    struct Case {
        float fromCentre;
        bool heals;
    };
    for (const Case c : {Case{2.5f, true}, Case{3.5f, false}}) {
        SCOPED_TRACE(c.fromCentre);
        TavriloTest::TestHost host;
        ASSERT_TRUE(host.IsOpen());
        StartInTheWoods(host);
        const Platform::SceneObject* spring = nullptr;
        for (Kelbrin::EntityComponent* holder :
             host->scenes().FindObjectsOfType<Kelbrin::EntityComponent>()) {
            const Platform::SceneObject* parent = holder->GetSceneObject().Parent();
            if (parent != nullptr && parent->name == "Spring") {
                spring = &holder->GetSceneObject();
            }
        }
        ASSERT_NE(spring, nullptr);
        Kelbrin::Entity& player = *host.Bus().GetPlayer.Raise()->owner;
        auto& health = *player.GetComponent<Tavrilo::HealthComponent>();
        host.Bus().OnPassImmunityThenApplyDamage.Raise(health, 30);
        const std::int32_t hurt = health.currentHealth;
        player.gameObject->GetBehaviour<Platform::PhysicsBody>()->SetPosition(
            spring->Position() + Platform::Vec3{c.fromCentre, 0.0f, 0.0f});
        host.Frames(2 * 60 + 3);
        if (c.heals) {
            EXPECT_GE(health.currentHealth - hurt, 3) << "about four points in two seconds";
            EXPECT_LE(health.currentHealth - hurt, 4);
        } else {
            EXPECT_EQ(health.currentHealth, hurt);
        }
    }
}

} // namespace

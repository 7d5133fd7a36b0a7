/*
 * Pins the numbers the component registry hands out, then checks that a specialised panel
 * component is matched by its exact type. The fixture fills the registry before each test body,
 * which the id lookups and the entity building rely on.
 */
#include "game/GameTypes.h"

#include <gtest/gtest.h>

#include "framework/ecs/EntityComponent.h"
#include "framework/groups/EntityManager.h"
#include "platform/scene/SceneManager.h"

using Kelbrin::ECSDefinition;

namespace {

struct GameTypesTest : ::testing::Test {
    GameTypesTest() { Tavrilo::InitComponentRegistry(); }
};

} // namespace

TEST_F(GameTypesTest, RegistryHoldsEveryComponentAndGroupClass) {
    // With 70 components the ids run from 0 to 69, so the two id checks below hold both ends of
    // the list in place.
    EXPECT_EQ(ECSDefinition::ComponentCount, 70);
    EXPECT_EQ(ECSDefinition::ComponentGroupCount, 49);
    EXPECT_EQ(ECSDefinition::GetComponentId<Tavrilo::SpawnSoundComponent>(), 0);
    EXPECT_EQ(ECSDefinition::GetComponentId<Tavrilo::VirtualPadComponent>(), 69);
    EXPECT_EQ(ECSDefinition::GetComponentGroupIDSlot<Tavrilo::RopeCoilComponentGroup>(), 42);
    EXPECT_EQ(ECSDefinition::GroupComponentName(27), "QualityControllerComponent");
}

TEST_F(GameTypesTest, SpecialPopUpPanelIsItsOwnTypeAndJoinsOnlyItsOwnGroup) {
    Platform::SceneManager scenes;
    auto& holder = scenes.CreateScene("s").CreateObject("panel").AddBehaviour<Kelbrin::EntityComponent>();
    holder.Add<Tavrilo::PopUpPanelComponent_Special>();
    Kelbrin::Entity* entity = holder.ToEntity();
    EXPECT_TRUE(entity->HasComponent<Tavrilo::PopUpPanelComponent_Special>());
    EXPECT_FALSE(entity->HasComponent<Tavrilo::PopUpPanelComponent>());
    // The raw lookup accepts the special panel as a PopUpPanelComponent, although HasComponent
    // above does not.
    Tavrilo::PopUpPanelComponent* raw = nullptr;
    EXPECT_TRUE(holder.TryGetComponentRaw(raw));

    Kelbrin::GameEvent bus;
    // The manager has to exist before the event is raised, or it would count nothing.
    Kelbrin::EntityManager manager(bus);
    bus.OnSpawnedEntity.Raise(*entity);
    EXPECT_EQ(manager.GetEntityNumbers<Tavrilo::PopUpPanelComponentGroup_Special>(), 1);
    EXPECT_EQ(manager.GetEntityNumbers<Tavrilo::PopUpPanelComponentGroup>(), 0);
}

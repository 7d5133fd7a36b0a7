/*
 * Checks how a zone that shows a text label behaves as the player enters and leaves it. The
 * fixture builds a world with a canvas, which holds the label template, and a player with two
 * colliders, while Zone() adds a zone whose trigger is driven by hand through its proxy. An enter
 * on an active zone makes the systems spawn a label filled from the zone's text, and the zone
 * keeps it in currentDotPole until the exit. The bus carries the activation request, and the
 * recorder counts the show events.
 */
#include "game/economy/StaticDotPoleSystem.h"

#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "framework/event/GameEvent.h"
#include "framework/pool/PoolSystem.h"
#include "game/economy/StaticDotPoleShowerSystem.h"
#include "game/economy/StaticDotPoleUISystem.h"
#include "game/player/PlayerComponent.h"
#include "platform/physics/CapsuleCollider.h"

using Tavrilo::StaticDotPoleComponent;
using Tavrilo::StaticDotPoleShowerComponent;
using TavriloTest::ComponentOf;

namespace {

struct StaticDotPoleSystemTest : ::testing::Test {
    std::unique_ptr<TavriloTest::TestWorld> world =
        TavriloTest::TestWorld::With<Kelbrin::PoolSystem, Tavrilo::StaticDotPoleUISystem,
                                     Tavrilo::StaticDotPoleSystem, Tavrilo::StaticDotPoleShowerSystem>();
    // Built in the member initialisers, so the template already exists when the constructor body
    // hands its address to the canvas component.
    const Platform::ObjectTemplate label{"ui.label", MakeLabel()};
    Platform::Collider* body = nullptr;
    Platform::Collider* sensor = nullptr;

    StaticDotPoleSystemTest() {
        auto& canvas = world->MakeEntityComponent<Tavrilo::StaticDotPoleUIComponent>();
        ComponentOf<Tavrilo::StaticDotPoleUIComponent>(canvas).defaultDotPolePrefab.Set(&label);
        world->Register(canvas);
        auto& player = world->MakeEntityComponent<Tavrilo::PlayerComponent>();
        // Both colliders sit on the one player object, so a test can let the same player enter a
        // zone twice.
        body = &player.GetSceneObject().AddBehaviour<Platform::CapsuleCollider>();
        sensor = &player.GetSceneObject().AddBehaviour<Platform::SphereCollider>();
        world->Register(player);
    }
    // Every field is filled in before Register, because the starting state shows as soon as it
    // returns: Zone(false) hands back a zone whose trigger collider is already disabled.
    StaticDotPoleShowerComponent& Zone(bool active) {
        auto& holder = world->MakeEntityComponent<StaticDotPoleShowerComponent>();
        auto& zone = ComponentOf<StaticDotPoleShowerComponent>(holder);
        zone.isInitiallyActive = active;
        zone.text = "Rope upgrades";
        zone.showPos = &holder.GetSceneObject().AddChild("show_pos");
        Platform::SceneObject& trigger = holder.GetSceneObject().AddChild("zone");
        trigger.AddBehaviour<Platform::SphereCollider>().SetTrigger(true);
        zone.colliderProxy = &trigger.AddBehaviour<Tavrilo::ColliderTriggerProxy>();
        zone.colliderProxy->Awake();
        world->Register(holder);
        return zone;
    }

private:
    static std::unique_ptr<Platform::SceneObject> MakeLabel() {
        auto root = std::make_unique<Platform::SceneObject>("label");
        auto& view = root->AddBehaviour<Kelbrin::EntityComponent>().Add<StaticDotPoleComponent>();
        Platform::SceneObject& main = root->AddChild("main");
        view.mainCanvasGroup = &main.AddBehaviour<Platform::CanvasGroup>();
        // The icon has a row object of its own as parent. A zone without an icon switches off that
        // row, not just the image, and the test reads it through Parent().
        view.iconImage = &main.AddChild("icon_row").AddChild("icon").AddBehaviour<Platform::Image>();
        view.text = &main.AddChild("text").AddBehaviour<Platform::TextLabel>();
        return root;
    }
};

} // namespace

TEST_F(StaticDotPoleSystemTest, AnInactiveZoneShowsItsLabelOnlyOnceActivatedAndOnlyOneForThePlayer) {
    StaticDotPoleShowerComponent& zone = Zone(false);
    EXPECT_FALSE(zone.colliderProxy->Collider()->IsEnabled());
    // The handler is called directly, so the disabled collider cannot filter the contact out. The
    // zone itself has to refuse the label while it is inactive.
    zone.colliderProxy->OnTriggerEnter(*body);
    EXPECT_FALSE(zone.currentDotPole);
    // Pairs the earlier enter, so that the activated zone starts with no player collider inside.
    zone.colliderProxy->OnTriggerExit(*body);

    world->bus().OnActivateStaticDotPoleShower.Raise(zone);
    EXPECT_TRUE(zone.colliderProxy->Collider()->IsEnabled());
    zone.colliderProxy->OnTriggerEnter(*body);
    zone.colliderProxy->OnTriggerEnter(*sensor);
    EXPECT_EQ(world->recorder.Count("OnShowStaticDotPole"), 1)
        << "a second player collider spawns no second label";
    ASSERT_TRUE(zone.currentDotPole);
    // The reference is taken now because currentDotPole is empty after the exit, while the label
    // object is still read at the end to see that it was switched off.
    const StaticDotPoleComponent& shown = *zone.currentDotPole.Get();
    EXPECT_EQ(shown.text->GetText(), "Rope upgrades");
    EXPECT_FALSE(shown.iconImage->GetSceneObject().Parent()->ActiveSelf()) << "no icon: no icon row";

    zone.colliderProxy->OnTriggerExit(*body);
    // Ten frames of 0.05 s give the hide half a second to finish; only then are the zone's
    // reference and the label's active state checked.
    world->Updates(10, 0.05f);
    EXPECT_FALSE(zone.currentDotPole);
    EXPECT_FALSE(shown.owner->gameObject->ActiveSelf()) << "retired once its hide has run";
}

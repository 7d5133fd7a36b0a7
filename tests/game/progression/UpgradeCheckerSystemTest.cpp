/*
 * Tests a trigger zone that lets a holder pass when the upgrades it carries meet a list of
 * conditions. Build wires a checker to the zone's collider proxy and gives the player the rope at
 * level 0; Passes then plays one entry and reads the outcome from a gate object that the pass
 * event switches off. Build has to run first in a test, as the pointers the other code uses are
 * null until then.
 */
#include "game/progression/UpgradeCheckerSystem.h"

#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "game/common/ColliderTriggerProxy.h"
#include "platform/physics/SphereCollider.h"

using Tavrilo::UpgradeCheckerComponent;
using Tavrilo::UpgradeHolderComponent;
using TavriloTest::ComponentOf;

namespace {

struct UpgradeCheckerSystemTest : ::testing::Test {
    std::unique_ptr<TavriloTest::TestWorld> world =
        TavriloTest::TestWorld::With<Tavrilo::UpgradeCheckerSystem>();
    // Two rows give the rope the levels 0 and 1, so a condition of 1 can be both missed and met.
    std::unique_ptr<Tavrilo::Upgrade_Swing> rope =
        TavriloTest::MakeSwingUpgrade("rope", {{{}, 0, 0, 0}, {{}, 1, 1, 1}});
    std::unique_ptr<Tavrilo::Upgrade_Swing> other = TavriloTest::MakeSwingUpgrade("other", {{{}, 0, 0, 0}});
    UpgradeCheckerComponent* checker = nullptr;
    Platform::SceneObject* zone = nullptr;
    Platform::SceneObject* gate = nullptr;
    Platform::Collider* hero = nullptr;
    UpgradeHolderComponent* holder = nullptr;

    // A checker whose pass switches the gate off, and a holder of the rope with a body to enter with.
    void Build(std::vector<UpgradeCheckerComponent::Condition> conditions, bool disableAfterPass) {
        auto& entity = world->MakeEntityComponent<UpgradeCheckerComponent>();
        checker = &ComponentOf<UpgradeCheckerComponent>(entity);
        checker->conditions = std::move(conditions);
        checker->isDisableColAfterPass = disableAfterPass;
        zone = &entity.GetSceneObject().AddChild("zone");
        zone->AddBehaviour<Platform::SphereCollider>().SetTrigger(true);
        checker->colliderProxy = &zone->AddBehaviour<Tavrilo::ColliderTriggerProxy>();
        gate = &world->scene().CreateObject("gate");
        checker->boundEvent_OnPassCondition.callbacks.push_back({gate, "SetActive", false, 0.0f});
        world->Register(entity);

        auto& player = world->MakeEntityComponent<UpgradeHolderComponent>();
        hero = &player.GetSceneObject().AddBehaviour<Platform::SphereCollider>();
        holder = &ComponentOf<UpgradeHolderComponent>(player);
        holder->upgrades.emplace_back(rope.get(), 0);
        world->Register(player);
    }
    // The hero enters the zone; true when the gate was switched off, which is then switched on again.
    bool Passes() {
        // Calls the handler directly, so an entry needs no physics step and no overlapping
        // positions.
        checker->colliderProxy->OnTriggerEnter(*hero);
        const bool passed = !gate->ActiveSelf();
        // Without this reset the gate would stay off and the next entry would read as a pass even
        // when it was refused.
        gate->SetActive(true);
        return passed;
    }
};

} // namespace

TEST_F(UpgradeCheckerSystemTest, PassesOnlyWhenTheEnteringHolderHasEveryUpgradeAtItsLevel) {
    Build({{rope.get(), 1}}, false);
    EXPECT_FALSE(Passes()) << "level 0 is below 1";
    holder->upgrades[0].SetLevel(1);
    EXPECT_TRUE(Passes());
    EXPECT_TRUE(Passes()) << "with the zone kept on, every entry passes again";
    EXPECT_TRUE(zone->ActiveSelf());
}

TEST_F(UpgradeCheckerSystemTest, AConditionOnAnUpgradeTheHolderDoesNotListNeverPasses) {
    Build({{rope.get(), 0}, {other.get(), 0}}, true);
    // The rope condition is met with level 1 against 0, which leaves the unlisted upgrade as the
    // reason for the refusal, even though it asks for no more than level 0.
    holder->upgrades[0].SetLevel(1);
    EXPECT_FALSE(Passes());
    EXPECT_TRUE(zone->ActiveSelf());
}

TEST_F(UpgradeCheckerSystemTest, APassSwitchesTheZoneOffWhenTheCheckerSaysSo) {
    Build({}, true);
    EXPECT_TRUE(Passes()) << "an empty list passes";
    EXPECT_FALSE(zone->ActiveSelf());
}

/*
 * Tests the upgrade card from its opening in a trigger zone to the payment for a level. The helper
 * functions build small card, stat and cost trees that serve as templates; the constructor
 * registers a spawner, a shower with its zone and a player who holds the rope. Enter plays the
 * hero's entry, after which the shower points at the opened card, and the tests read its labels
 * and press its button. Purse, card and recorder then show what was taken and which events went
 * out.
 */
#include "game/progression/UpgradeDotPoleSystem.h"

#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "framework/event/GameEvent.h"
#include "framework/invoker/EventInvokerSystem.h"
#include "framework/pool/PoolSystem.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/economy/ResCollectorSystem.h"
#include "game/progression/UpgradeDotPoleShowerSystem.h"
#include "game/progression/UpgradeDotPoleSpawnerSystem.h"
#include "game/progression/UpgradeDotPole_UIData.h"
#include "game/progression/UpgradeHolderSystem.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/ObjectTemplate.h"
#include "tests/game/economy/EconomyFixture.h"

using Tavrilo::ResCount;
using Tavrilo::UpgradeDotPoleComponent;
using TavriloTest::ComponentOf;

namespace {

// The root of a card template: the level line, the stat and cost parents, the button; and the two panels.
std::unique_ptr<Platform::SceneObject> MakeCardTree(const Platform::ObjectTemplate& desc,
                                                    const Platform::ObjectTemplate& cost) {
    auto root = std::make_unique<Platform::SceneObject>("card");
    auto& card = root->AddBehaviour<Kelbrin::EntityComponent>().Add<UpgradeDotPoleComponent>();
    card.canvasGroup = &root->AddBehaviour<Platform::CanvasGroup>();
    card.levelText = &root->AddChild("level").AddBehaviour<Platform::TextLabel>();
    card.descParent = &root->AddChild("descs").AddBehaviour<Platform::LayoutRect>();
    card.descPanelPrefab.Set(&desc);
    Platform::SceneObject& button = root->AddChild("button");
    card.upgradeButton = &button.AddBehaviour<Platform::Button>();
    // The cost rows sit under the button, so switching the button off hides the prices with it.
    card.resCountParent = &button.AddChild("costs").AddBehaviour<Platform::LayoutRect>();
    card.resCountPanelPrefab.Set(&cost);
    return root;
}

std::unique_ptr<Platform::SceneObject> MakeDescTree() {
    auto root = std::make_unique<Platform::SceneObject>("desc");
    auto& panel = root->AddBehaviour<Tavrilo::UpgradeDotPole_Desc_Panel>();
    // The label sits on the root of the panel, because Texts looks for it directly on the children
    // of a parent.
    panel.descText = &root->AddBehaviour<Platform::TextLabel>();
    return root;
}

std::unique_ptr<Platform::SceneObject> MakeCostTree() {
    auto root = std::make_unique<Platform::SceneObject>("cost");
    auto& panel = root->AddBehaviour<Tavrilo::UpgradeDotPole_ResCount_Panel>();
    panel.countText = &root->AddBehaviour<Platform::TextLabel>();
    return root;
}

struct UpgradeDotPoleSystemTest : ::testing::Test {
    std::unique_ptr<TavriloTest::TestWorld> world =
        TavriloTest::TestWorld::With<Kelbrin::PoolSystem, Kelbrin::EventInvokerSystem,
                                     Tavrilo::ResCollectorSystem, Tavrilo::UpgradeHolderSystem,
                                     Tavrilo::UpgradeDotPoleSpawnerSystem, Tavrilo::UpgradeDotPoleSystem,
                                     Tavrilo::UpgradeDotPoleShowerSystem>();
    std::unique_ptr<Tavrilo::ResItem> wood = TavriloTest::MakeItem("wood", "Wood");
    std::unique_ptr<Tavrilo::ResItem> coin = TavriloTest::MakeItem("coin", "Coin");
    // Row 0 is free and adds nothing; row 1 costs ten wood and five coins and adds 2 to attack and
    // 1 to grab weight, which turns the card's ATK 10 into 12 and GRAB 1 into 2.
    std::unique_ptr<Tavrilo::Upgrade_Swing> rope = TavriloTest::MakeSwingUpgrade(
        "rope", {{{}, 0, 0, 0}, {{ResCount(wood.get(), 10), ResCount(coin.get(), 5)}, 2, 1, 20}});
    const Platform::ObjectTemplate descTemplate{"desc", MakeDescTree()};
    const Platform::ObjectTemplate costTemplate{"cost", MakeCostTree()};
    // Members are initialised in declaration order, so the stat and cost templates must stay above
    // the card, whose tree is given their addresses.
    const Platform::ObjectTemplate cardTemplate{"card", MakeCardTree(descTemplate, costTemplate)};
    Tavrilo::UpgradeDotPoleShowerComponent* shower = nullptr;
    Kelbrin::EntityComponent* player = nullptr;
    Platform::Collider* hero = nullptr;
    Platform::SceneObject* cards = nullptr;

    UpgradeDotPoleSystemTest() {
        auto& spawnerEntity = world->MakeEntityComponent<Tavrilo::UpgradeDotPoleSpawnerComponent>();
        auto& spawner = ComponentOf<Tavrilo::UpgradeDotPoleSpawnerComponent>(spawnerEntity);
        spawner.dotPoleParent = &spawnerEntity.GetSceneObject().AddBehaviour<Platform::LayoutRect>();
        spawner.dotPolePrefab.Set(&cardTemplate);
        cards = &spawnerEntity.GetSceneObject();
        // Registered after its fields are set, so that the systems meet a component with its
        // parent and prefab in place.
        world->Register(spawnerEntity);

        auto& showerEntity = world->MakeEntityComponent<Tavrilo::UpgradeDotPoleShowerComponent>();
        shower = &ComponentOf<Tavrilo::UpgradeDotPoleShowerComponent>(showerEntity);
        shower->isInitiallyActive = true;
        shower->upgrade = rope.get();
        Platform::SceneObject& zone = showerEntity.GetSceneObject().AddChild("zone");
        zone.AddBehaviour<Platform::SphereCollider>().SetTrigger(true);
        shower->colliderProxy = &zone.AddBehaviour<Tavrilo::ColliderTriggerProxy>();
        shower->showPos = &zone;
        world->Register(showerEntity);

        player = &TavriloTest::MakeHolder(*world, {rope.get()});
        // A base of 10 makes the attack line differ from the bare bonus: the card must add base
        // and row, 10 + 0 at first and 10 + 2 after the upgrade.
        ComponentOf<Tavrilo::SwingComponent>(*player).baseAttackPower = 10;
        hero = &player->GetSceneObject().AddBehaviour<Platform::SphereCollider>();
        world->Register(*player);
    }
    Tavrilo::ResCollectorComponent& Purse() { return ComponentOf<Tavrilo::ResCollectorComponent>(*player); }
    UpgradeDotPoleComponent& Enter() {
        shower->colliderProxy->OnTriggerEnter(*hero);
        EXPECT_NE(shower->currentDotPole.Get(), nullptr) << "the card opened";
        return *shower->currentDotPole.Get();
    }
    static std::vector<std::string> Texts(const Platform::LayoutRect& parent) {
        std::vector<std::string> texts;
        const Platform::SceneObject& object = parent.GetSceneObject();
        for (int i = 0; i < object.ChildCount(); ++i) {
            // A destroyed row can still be in the child list, so it is skipped; otherwise rows the
            // card has dropped would be read as shown.
            if (!object.Child(i)->IsDestroyed()) {
                texts.push_back(object.Child(i)->GetBehaviour<Platform::TextLabel>()->GetText());
            }
        }
        return texts;
    }
};

} // namespace

TEST_F(UpgradeDotPoleSystemTest,
       TheCardShowsTheLevelTheStatsWithTheBasesAndTheNextPriceColouredByWhatIsCarried) {
    // Wood covers its part of the price and coins do not, which gives one row of each colour. The
    // label counts from one, so level 0 reads LVL 1.
    TavriloTest::Carry(Purse(), *wood, 10);
    UpgradeDotPoleComponent& card = Enter();
    EXPECT_EQ(card.levelText->GetText(), "LVL 1");
    EXPECT_EQ(Texts(*card.descParent.Get()),
              (std::vector<std::string>{"ATK 10", "GRAB 1<size=75%>kg</size>"}));
    EXPECT_EQ(Texts(*card.resCountParent.Get()), (std::vector<std::string>{"10", "5"}));
    const Platform::SceneObject& costs = card.resCountParent->GetSceneObject();
    EXPECT_EQ(costs.Child(0)->GetBehaviour<Platform::TextLabel>()->color, Platform::Color::White())
        << "wood carried";
    EXPECT_EQ(costs.Child(1)->GetBehaviour<Platform::TextLabel>()->color,
              (Platform::Color{1.0f, 0.0f, 0.0f, 1.0f}))
        << "no coins";
    EXPECT_TRUE(card.canvasGroup->interactable);
}

TEST_F(UpgradeDotPoleSystemTest, APressWithTooLittleChangesNothingAndOneWithExactlyThePriceTakesTheLevel) {
    TavriloTest::Carry(Purse(), *wood, 10);
    TavriloTest::Carry(Purse(), *coin, 4);
    UpgradeDotPoleComponent& card = Enter();
    // Cleared after the opening, so the counts below cover the press alone.
    world->recorder.Clear();
    // The wood is enough with 10 of 10, but 4 coins of 5 refuse the whole price: no level, no
    // partial payment, no effect.
    card.upgradeButton->Click();
    EXPECT_EQ(ComponentOf<Tavrilo::UpgradeHolderComponent>(*player).upgrades[0].Level(), 0);
    EXPECT_EQ(world->recorder.Count("OnDecreaseCollectorItem"), 0);
    EXPECT_EQ(world->recorder.Count("OnPlayCameraVFXUpgrade"), 0) << "no feedback";

    // Coins were carried second, hence index 1. With exactly 5 the press succeeds and both counts
    // fall to 0, while their records stay in the list.
    Purse().currentItems[1]->count = 5;
    card.upgradeButton->Click();
    EXPECT_EQ(ComponentOf<Tavrilo::UpgradeHolderComponent>(*player).upgrades[0].Level(), 1);
    EXPECT_EQ(Purse().currentItems[0]->count, 0);
    EXPECT_EQ(Purse().currentItems[1]->count, 0);
    EXPECT_TRUE(world->recorder.Saw({"OnSetSwingUpgradedAttackPower", "OnDecreaseCollectorItem",
                                     "OnPlayCameraVFXUpgrade", "onVibrate", "OnAnalytics_Event_Upgraded"}));
    EXPECT_EQ(world->recorder.Argument<std::int32_t>("OnAnalytics_Event_Upgraded", 0, 1), 1);
    // The table's last row: the card reads the maximum, without a price or a button.
    EXPECT_EQ(card.levelText->GetText(), "LVL MAX");
    EXPECT_EQ(Texts(*card.descParent.Get()),
              (std::vector<std::string>{"ATK 12", "GRAB 2<size=75%>kg</size>"}));
    EXPECT_TRUE(Texts(*card.resCountParent.Get()).empty());
    EXPECT_FALSE(card.upgradeButton->GetSceneObject().ActiveSelf());
}

TEST_F(UpgradeDotPoleSystemTest, LeavingAndComingBackWithinTheHideTimeOpensASecondCardWhileTheFirstFinishes) {
    UpgradeDotPoleComponent& first = Enter();
    shower->colliderProxy->OnTriggerExit(*hero);
    // The card stops taking input at the exit itself, ahead of the end of its hide time, so a
    // closing card takes no further press.
    EXPECT_FALSE(first.canvasGroup->interactable);
    // Six frames of 0.05 s make 0.3 s, still within the hide time; the six after the second entry
    // bring the first card to 0.6 s, past it.
    world->Frames(6, 0.05f);
    UpgradeDotPoleComponent& second = Enter();
    EXPECT_NE(&second, &first) << "the closing card is still out of the pool";
    world->Frames(6, 0.05f);
    EXPECT_FALSE(first.owner->gameObject->ActiveSelf()) << "switched off after its hide time";
    EXPECT_TRUE(second.owner->gameObject->ActiveSelf());
    // One card per entry: the first is switched off but remains a child instead of being
    // destroyed.
    EXPECT_EQ(cards->ChildCount(), 2);
}

// End to end: the scripted purchase of tests/e2e/upgrade-rope.json (the walk from the camp round the workshop
// into the rope's upgrade point, a rest while the card is up, a tap on its button) through the real input
// path of a headless run on a stored document with the workshop built and enough wood and coins; the stored
// level after the next autosave, and the harder swing of a second run on that save.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/combat/HealthComponent.h"
#include "game/economy/ResCollectorComponent.h"
#include "game/progression/UpgradeDotPoleComponent.h"
#include "game/progression/UpgradeDotPoleSpawnerComponent.h"
#include "game/swing/SwingComponent.h"
#include "game/swing/SwingGrabComponent.h"
#include "tests/kit/TestHost.h"

namespace {

constexpr const char* UPGRADE_SCRIPT = "tests/e2e/upgrade-rope.json";
constexpr const char* SWING_SCRIPT = "tests/e2e/swing.json";
// The workshop built and paid for, and enough wood and coins for the first level.
constexpr const char* STORED_PURSE = R"({"gameSaveData":{
    "resDatas":[{"id":"item.wood","count":12},{"id":"item.coin","count":15}],
    "resTransactorDatas":[{"id":"hub.workshop.pay","resCountDatas":[{"id":"item.wood","paidCount":20}]}],
    "buildingBuilderDatas":[{"id":"hub.workshop","ratio":1.0}]}})";

// The open card under the spawner's rectangle, or null.
Tavrilo::UpgradeDotPoleComponent* OpenCard(TavriloTest::TestHost& host) {
    auto* spawner = host.ComponentNamed<Tavrilo::UpgradeDotPoleSpawnerComponent>("upgrade_cards");
    if (spawner == nullptr || !spawner->dotPoleParent) {
        return nullptr;
    }
    const Platform::SceneObject& cards = spawner->dotPoleParent->GetSceneObject();
    for (int i = 0; i < cards.ChildCount(); ++i) {
        Tavrilo::UpgradeDotPoleComponent* card = nullptr;
        auto* holder = cards.Child(i)->GetBehaviour<Kelbrin::EntityComponent>();
        if (cards.Child(i)->ActiveSelf() && holder != nullptr && holder->TryGetComponentRaw(card) &&
            card->targetPos) {
            return card;
        }
    }
    return nullptr;
}

// The texts of the children of a card's panel parent that are not being destroyed, in order.
std::vector<std::string> PanelTexts(const Platform::LayoutRect& parent) {
    std::vector<std::string> texts;
    const Platform::SceneObject& object = parent.GetSceneObject();
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i)->IsDestroyed()) {
            continue;
        }
        if (const auto* label = object.Child(i)->GetBehaviourInChildren<Platform::TextLabel>()) {
            texts.push_back(label->GetText());
        }
    }
    return texts;
}

std::int32_t Carried(TavriloTest::TestHost& host, const std::string& itemId) {
    const auto* collector = host.ComponentNamed<Tavrilo::ResCollectorComponent>("Player");
    for (const auto& record : collector->currentItems) {
        if (record->item->ID() == itemId) {
            return record->count;
        }
    }
    return -1;
}

} // namespace

TEST(UpgradeRope, TheHeroWalksIntoTheRopesPointTapsTheCardsButtonAndBuysLevelOneThatTheNextRunSwingsWith) {
    TavriloTest::TestHost host;
    ASSERT_TRUE(host.IsOpen());
    host->prefs().Set("GameSave", STORED_PURSE);
    host->StartGame();
    host.PlayInput(UPGRADE_SCRIPT);
    host.Frames(150);

    // Standing in the point: the card shows the starting level, its stats and the next price.
    Tavrilo::UpgradeDotPoleComponent* card = OpenCard(host);
    ASSERT_NE(card, nullptr) << "the card is open over the upgrade point";
    EXPECT_EQ(card->levelText->GetText(), "LVL 1");
    EXPECT_EQ(PanelTexts(*card->descParent.Get()),
              (std::vector<std::string>{"ATK 5", "GRAB 1<size=75%>kg</size>"}));
    EXPECT_EQ(PanelTexts(*card->resCountParent.Get()), (std::vector<std::string>{"10", "10"}));
    EXPECT_TRUE(card->canvasGroup->interactable);

    // The tap at 3 s buys; the autosave at 10 s stores the level.
    host.Frames(11 * 60 - 150);
    const TavriloTest::BusRecorder& trace = host.recorder;
    EXPECT_TRUE(
        trace.Saw({"OnSpawnUpgradeDotPole", "OnInitializeUpgradeDotPole", "OnSetSwingUpgradedAttackPower",
                   "OnSetSwingUpgradedGrabWeight", "OnSetUpgradedHealth", "OnDecreaseCollectorItem",
                   "OnPlayCameraVFXUpgrade", "onVibrate", "OnAnalytics_Event_Upgraded"}));
    // Spawn applies row 0 of both upgrades; the purchase sends row 1 of the rope, then takes the price.
    EXPECT_EQ(trace.Count("OnSetSwingUpgradedAttackPower"), 2);
    EXPECT_EQ(trace.Count("OnSetSwingUpgradedGrabWeight"), 2);
    EXPECT_EQ(trace.Count("OnSetUpgradedHealth"), 3);
    EXPECT_EQ(trace.Count("OnDecreaseCollectorItem"), 2) << "the wood, then the coins";
    const auto* swing = host.ComponentNamed<Tavrilo::SwingComponent>("Player");
    const auto* grab = host.ComponentNamed<Tavrilo::SwingGrabComponent>("Player");
    const auto* health = host.ComponentNamed<Tavrilo::HealthComponent>("Player");
    ASSERT_TRUE(swing != nullptr && grab != nullptr && health != nullptr);
    EXPECT_EQ(swing->upgradedAttackPower, 2);
    EXPECT_EQ(grab->upgradedGrabWeight, 1);
    EXPECT_EQ(health->upgradedMaxHealth, 20);
    EXPECT_EQ(trace.Count("OnPlayCameraVFXUpgrade"), 1);
    EXPECT_EQ(trace.Fields({"OnSetSwingUpgradedAttackPower", "OnDecreaseCollectorItem"}),
              (std::vector<std::string>{"OnSetSwingUpgradedAttackPower", "OnSetSwingUpgradedAttackPower",
                                        "OnDecreaseCollectorItem", "OnDecreaseCollectorItem"}))
        << "the bonuses are sent before the price is taken";
    EXPECT_EQ(Carried(host, "item.wood"), 2);
    EXPECT_EQ(Carried(host, "item.coin"), 5);
    ASSERT_EQ(OpenCard(host), card) << "the card stays open while the hero stands in the point";
    EXPECT_EQ(card->levelText->GetText(), "LVL 2");
    EXPECT_EQ(PanelTexts(*card->descParent.Get()),
              (std::vector<std::string>{"ATK 7", "GRAB 2<size=75%>kg</size>"}));
    EXPECT_EQ(PanelTexts(*card->resCountParent.Get()), (std::vector<std::string>{"10", "10", "25"}));

    const nlohmann::json stored = nlohmann::json::parse(*host->prefs().Get("GameSave"));
    EXPECT_EQ(stored["gameSaveData"]["upgradeDatas"],
              (nlohmann::json::array(
                  {{{"id", "upgrade.rope"}, {"level", 1}}, {{"id", "upgrade.gauntlets"}, {"level", 0}}})));

    // The next run starts at level 1: its swing at the rock strikes with the base power and the bonus.
    host.Reopen();
    host.recorder.Clear();
    host->StartGame();
    host.PlayInput(SWING_SCRIPT);
    host.Frames(2);
    // The rock ahead of the start.
    const auto* rock = host.ComponentNamed<Tavrilo::HealthComponent>("Rock_2");
    ASSERT_NE(rock, nullptr);
    const std::int32_t before = rock->currentHealth;
    for (int frame = 0; frame < 5 * 60 && host.recorder.Count("OnCheckImmunityThenApplyDamage") == 0;
         ++frame) {
        host.Frame();
    }
    ASSERT_EQ(host.recorder.Count("OnCheckImmunityThenApplyDamage"), 1) << "the rope met the rock";
    const auto* nextSwing = host.ComponentNamed<Tavrilo::SwingComponent>("Player");
    ASSERT_NE(nextSwing, nullptr);
    EXPECT_EQ(nextSwing->upgradedAttackPower, 2);
    EXPECT_EQ(before - rock->currentHealth, nextSwing->baseAttackPower + 2);
}

TEST(UpgradeRope, BeforeTheWorkshopIsBuiltItsUpgradePointOpensNoCard) {
    TavriloTest::TestHost host;
    ASSERT_TRUE(host.IsOpen());
    host->prefs().Set("GameSave", R"({"gameSaveData":{"resDatas":[{"id":"item.wood","count":12}]}})");
    host->StartGame();
    host.PlayInput(UPGRADE_SCRIPT);
    host.Frames(150);
    EXPECT_EQ(host.recorder.Count("OnSpawnUpgradeDotPole"), 0);
    EXPECT_EQ(OpenCard(host), nullptr);
}

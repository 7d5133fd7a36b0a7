/*
 * Checks the column of resource counters: how panels are created, ordered, limited, labelled and
 * pulsed when item counts change. The fixture registers a ResCountUIComponent with an authored
 * coin panel and a list to hold the others; tests then raise OnSpawnAndUpdateResCountPanel through
 * Change and read the results from the panels, the event log and Column. Panels of other items
 * come from the pool and sit under the list, while the coin keeps its own panel outside it. Only
 * the pulse test runs updates; the other results are there as soon as the event returns.
 */
#include "game/economy/ResCountUISystem.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "framework/event/GameEvent.h"
#include "framework/pool/PoolSystem.h"
#include "game/economy/ResCountPanelAnimationState.h"
#include "game/economy/ResCountPanelSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/TextLabel.h"

using Tavrilo::ResCountPanelComponent;
using Tavrilo::ResCountUIComponent;
using TavriloTest::ComponentOf;

namespace {

// Adds an icon image and a count label under object and points the panel at them.
void AddFaces(Platform::SceneObject& object, ResCountPanelComponent& panel) {
    panel.iconImage = &object.AddChild("icon").AddBehaviour<Platform::Image>();
    panel.countText = &object.AddChild("count").AddBehaviour<Platform::TextLabel>();
    // Rises from 1 to 2, so a sampled scale tells how far the pulse has run: 1.5 is half way.
    panel.beatCurve = Platform::Curve::Linear(0.0f, 1.0f, 1.0f, 2.0f);
}

std::unique_ptr<Platform::SceneObject> MakePanelTree() {
    auto root = std::make_unique<Platform::SceneObject>("panel");
    root->AddBehaviour<Platform::LayoutRect>();
    auto& panel = root->AddBehaviour<Kelbrin::EntityComponent>().Add<ResCountPanelComponent>();
    AddFaces(*root, panel);
    return root;
}

struct ResCountUISystemTest : ::testing::Test {
    std::unique_ptr<TavriloTest::TestWorld> world =
        TavriloTest::TestWorld::With<Kelbrin::PoolSystem, Tavrilo::ResCountUISystem,
                                     Tavrilo::ResCountPanelSystem>();
    std::unique_ptr<Tavrilo::ResItem> coin = TavriloTest::MakeItem("coin", "Coin");
    std::unique_ptr<Tavrilo::ResItem> wood = TavriloTest::MakeItem("wood", "Wood");
    std::unique_ptr<Tavrilo::ResItem> stone = TavriloTest::MakeItem("stone", "Stone");
    std::unique_ptr<Tavrilo::ResItem> iron = TavriloTest::MakeItem("iron", "Iron");
    std::unique_ptr<Tavrilo::ResItem> gold = TavriloTest::MakeItem("gold", "Gold");
    const Platform::Sprite woodIcon{"wood", Platform::Sprite::Shape::Square, {0.8f, 0.55f, 0.3f, 1.0f}, "W"};
    const Platform::ObjectTemplate panelTemplate{"ui.res_count_panel", MakePanelTree()};
    ResCountUIComponent* ui = nullptr;
    Platform::SceneObject* list = nullptr;
    ResCountPanelComponent* coinPanel = nullptr;

    ResCountUISystemTest() {
        wood->icon = &woodIcon;
        auto& holder = world->MakeEntityComponent<ResCountUIComponent>();
        ui = &ComponentOf<ResCountUIComponent>(holder);
        list = &holder.GetSceneObject().AddChild("list");
        ui->panelParent = &list->AddBehaviour<Platform::LayoutRect>();
        // A child with no panel on it, present before registration so that the clearing of the
        // list can be observed.
        list->AddChild("left over from authoring");
        Platform::SceneObject& coinObject = holder.GetSceneObject().AddChild("coin_panel");
        ui->flyingIconTargetPos = &coinObject.AddBehaviour<Platform::LayoutRect>();
        auto& coinHolder = coinObject.AddBehaviour<Kelbrin::EntityComponent>();
        coinPanel = &coinHolder.Add<ResCountPanelComponent>();
        AddFaces(coinObject, *coinPanel);
        ui->coinPanelEC = &coinHolder;
        ui->coinItem = coin.get();
        ui->panelPrefab.Set(&panelTemplate);
        // Registered last, once the list, coin panel, coin item and template are set; the coin
        // panel is set up during this call.
        world->Register(holder);
    }
    void Change(const Tavrilo::ResItem& item, std::int32_t count) {
        world->bus().OnSpawnAndUpdateResCountPanel.Raise(item, count);
    }
    // The items of the panels, in the order they are shown (the list's children, then the coin panel).
    std::vector<std::string> Column() const {
        std::vector<std::string> items;
        for (int i = 0; i < list->ChildCount(); ++i) {
            const Platform::SceneObject& child = *list->Child(i);
            // Returned panels and the left-over stay children of the list, so inactive ones are
            // skipped, as are children without a panel or an item.
            if (!child.ActiveSelf()) {
                continue;
            }
            const auto* panel = child.GetBehaviour<Kelbrin::EntityComponent>();
            const ResCountPanelComponent* component = nullptr;
            if (panel != nullptr && panel->TryGetComponentRaw(component) && component->item != nullptr) {
                items.push_back(component->item->ID());
            }
        }
        if (coinPanel->item != nullptr) {
            items.push_back(coinPanel->item->ID());
        }
        return items;
    }
    static std::string TextOf(const ResCountPanelComponent& panel) { return panel.countText->GetText(); }
};

} // namespace

TEST_F(ResCountUISystemTest, TheCoinPanelIsSetUpAtAdoptionAndTheAuthoredLeftOversGo) {
    EXPECT_EQ(coinPanel->item, coin.get());
    EXPECT_EQ(TextOf(*coinPanel), "0");
    // No update has run, so the left-over is still child 0 and can only be seen to be inactive.
    EXPECT_FALSE(list->Child(0)->ActiveInHierarchy()) << "destroyed at the end of the frame";
    EXPECT_EQ(world->bus().GetResCountFlyingIconTargetPos.Raise(), ui->flyingIconTargetPos.Get());
    Change(*coin, 12);
    EXPECT_EQ(TextOf(*coinPanel), "12");
    EXPECT_EQ(world->recorder.Count("OnSpawnEntityFromPool"), 0) << "the coin always has its panel";
}

TEST_F(ResCountUISystemTest, EachItemGetsOnePanelOnItsFirstChangeAndItIsUpdatedInPlace) {
    Change(*wood, 1);
    Change(*wood, 2);
    Change(*wood, 3);
    EXPECT_EQ(world->recorder.Count("OnSpawnEntityFromPool"), 1);
    EXPECT_EQ(world->recorder.Count("OnUpdateResCountPanel"), 3);
    // Two panels: the coin's, there from the start, and the one for wood, which sits at the front
    // as the newest.
    ASSERT_EQ(ui->panels.size(), 2u);
    EXPECT_EQ(TextOf(*ui->panels.front().Get()), "3");
    EXPECT_EQ(ui->panels.front()->iconImage->sprite.Get(), &woodIcon);
}

TEST_F(ResCountUISystemTest, TheNewestItemsShowFirstAndTheOldestOverTheLimitGoesBackToThePool) {
    Change(*wood, 1);
    Change(*stone, 1);
    Change(*iron, 1);
    EXPECT_EQ(Column(), (std::vector<std::string>{"iron", "stone", "wood", "coin"}));
    Change(*stone, 5);
    EXPECT_EQ(Column(), (std::vector<std::string>{"iron", "stone", "wood", "coin"}))
        << "changes do not reorder";
    // Three panels fit beside the coin; gold makes a fourth, and wood goes because it arrived
    // first.
    Change(*gold, 1);
    EXPECT_EQ(Column(), (std::vector<std::string>{"gold", "iron", "stone", "coin"}));
    EXPECT_EQ(world->recorder.Count("OnRemovedEntity"), 1);
    // Wood has lost its panel, so it counts as new again and displaces stone; this is the fifth
    // spawn, served by a copy already given back.
    Change(*wood, 2);
    EXPECT_EQ(Column(), (std::vector<std::string>{"wood", "gold", "iron", "coin"}));
    EXPECT_EQ(world->recorder.Count("OnSpawnEntityFromPool"), 5);
    EXPECT_EQ(list->ChildCount(), 5) << "the pool's four copies, one reused, and the authored left-over";
}

TEST_F(ResCountUISystemTest, AmountsReadInTheirCompactForm) {
    // The unit is chosen before rounding: 999999 is under a million, so it is divided by 1000 and
    // 999.999 prints as 1000.0K. The negative amounts stay unshortened, even -1500.
    const std::pair<std::int32_t, const char*> cases[] = {
        {12, "12"},          {999, "999"},      {1500, "1.5K"}, {2000, "2.0K"},
        {999999, "1000.0K"}, {1000000, "1.0M"}, {-5, "-5"},     {-1500, "-1500"},
    };
    for (const auto& [count, text] : cases) {
        Change(*coin, count);
        EXPECT_EQ(TextOf(*coinPanel), text) << count;
    }
}

TEST_F(ResCountUISystemTest, AChangePulsesThePanelAndASecondChangeRestartsThePulse) {
    Change(*coin, 1);
    Platform::SceneObject& panel = *coinPanel->owner->gameObject;
    // Samples the curve at 0 and then advances by 0.125 s, so the next update reads 1.5, half way
    // through a pulse of 0.25 s.
    world->Updates(1, 0.125f);
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 1.0f) << "the curve's start, sampled before the advance";
    world->Updates(1, 0.0625f);
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 1.5f);
    Change(*coin, 2);
    world->Updates(1, 0.0625f);
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 1.0f) << "the new pulse starts over";
    // The restarted pulse has run 0.0625 s; three more steps complete 0.25 s, and the scale is set
    // to 1 rather than left near the curve's end of 2.
    world->Updates(3, 0.0625f);
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 1.0f) << "ends at exactly 1";
    EXPECT_EQ(coinPanel->currentAnimationState, nullptr);
}

/*
 * Opens and closes the bag through real button clicks and reads the result from the panel and from
 * the slots under the grid. The fixture builds a player with a collector and a bag with its panel,
 * registers both and then starts the game. The tests add records straight to the collector, and
 * clicking the open button turns them into slots.
 */
#include "game/economy/BagUISystem.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "framework/event/GameEvent.h"
#include "game/economy/ResCollectorComponent.h"
#include "game/player/PlayerComponent.h"
#include "game/player/PlayerSystem.h"
#include "platform/animation/AnimationControllerAsset.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutRect.h"

using Tavrilo::BagUIComponent;
using Tavrilo::ResCollectorComponent;
using TavriloTest::ComponentOf;

namespace {

// The tree that the slot template takes over and from which the bag's slots are made. The icon and
// the count are wired here, because the tests read both back from the slots.
std::unique_ptr<Platform::SceneObject> MakeSlotTree() {
    auto root = std::make_unique<Platform::SceneObject>("slot");
    auto& slot = root->AddBehaviour<Tavrilo::BagItemPanel>();
    slot.iconImage = &root->AddChild("icon").AddBehaviour<Platform::Image>();
    slot.countText = &root->AddChild("count").AddBehaviour<Platform::TextLabel>();
    return root;
}

// A controller with the one parameter the bag sets.
std::unique_ptr<Platform::AnimationControllerAsset> ShowingController() {
    auto asset = std::make_unique<Platform::AnimationControllerAsset>();
    asset->parameters.push_back({"boo_show", Platform::AnimationParameterType::Bool});
    return asset;
}

struct BagUISystemTest : ::testing::Test {
    std::unique_ptr<TavriloTest::TestWorld> world =
        TavriloTest::TestWorld::With<Tavrilo::PlayerSystem, Tavrilo::BagUISystem>();
    const Platform::ObjectTemplate slotTemplate{"ui.bag_slot", MakeSlotTree()};
    const Platform::Sprite none{"none", Platform::Sprite::Shape::RoundedSquare, {0.3f, 0.3f, 0.3f, 1.0f}, ""};
    const std::unique_ptr<Platform::AnimationControllerAsset> showing = ShowingController();
    std::vector<std::unique_ptr<Tavrilo::ResItem>> items;
    BagUIComponent* bag = nullptr;
    Platform::Button* open = nullptr;
    Platform::Button* close = nullptr;
    Platform::SceneObject* grid = nullptr;
    ResCollectorComponent* collector = nullptr;

    BagUISystemTest() {
        auto& player = world->MakeEntityComponent<Tavrilo::PlayerComponent, ResCollectorComponent>();
        collector = &ComponentOf<ResCollectorComponent>(player);
        world->Register(player);

        auto& holder = world->MakeEntityComponent<BagUIComponent>();
        bag = &ComponentOf<BagUIComponent>(holder);
        Platform::SceneObject& ui = holder.GetSceneObject();
        open = &ui.AddChild("bag_button").AddBehaviour<Platform::Button>();
        Platform::SceneObject& panel = ui.AddChild("panel");
        close = &panel.AddChild("close").AddBehaviour<Platform::Button>();
        bag->showButtons = {open};
        bag->hideButtons = {close};
        bag->panelCanvasGroup = &panel.AddBehaviour<Platform::CanvasGroup>();
        bag->panelAnimator = &panel.AddBehaviour<Platform::AnimationController>();
        bag->panelAnimator->controller = showing.get();
        grid = &panel.AddChild("grid");
        bag->itemsParent = &grid->AddBehaviour<Platform::LayoutRect>();
        bag->itemPanelPrefab.Set(&slotTemplate);
        bag->noneSprite = &none;
        // Added before the holder is registered, so it stands for a listener that the button
        // brought along. If set-up kept it, the first click on open would fail the test.
        open->AddListener([] { ADD_FAILURE() << "set-up removes the listeners the button had"; });
        world->Register(holder);
        world->master().StartGame();
    }
    // Gives the collector a record of count units of a new item.
    const Tavrilo::ResItem& Carry(std::int32_t count) {
        items.push_back(TavriloTest::MakeItem("item" + std::to_string(items.size()), "Item"));
        // The record points to the item while items keeps it alive, so an item has to stay in
        // items for as long as the collector lists it.
        collector->currentItems.push_back(
            std::make_shared<ResCollectorComponent::ResRuntime>(items.back().get(), count));
        return *items.back();
    }
    // The texts of the live slots, in order.
    std::vector<std::string> Slots() const {
        std::vector<std::string> texts;
        for (int i = 0; i < grid->ChildCount(); ++i) {
            const Platform::SceneObject& child = *grid->Child(i);
            // Skips children that are switched off, so a slot that is out of use does not count as
            // shown.
            if (child.ActiveInHierarchy()) {
                texts.push_back(child.GetBehaviour<Tavrilo::BagItemPanel>()->CountText()->GetText());
            }
        }
        return texts;
    }
    bool IsOpen() const {
        // All three must hold for the bag to be open, so a false result may come from just one of
        // them. The first test therefore also checks interactable and blocksRaycasts on their own
        // after closing.
        return bag->panelAnimator->GetBool("boo_show") && bag->panelCanvasGroup->interactable &&
               bag->panelCanvasGroup->blocksRaycasts;
    }
};

} // namespace

TEST_F(BagUISystemTest, TheBagStartsClosedAndItsButtonsOpenAndCloseIt) {
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(bag->panelCanvasGroup->interactable);
    open->Click();
    EXPECT_TRUE(IsOpen());
    close->Click();
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(bag->panelCanvasGroup->blocksRaycasts);
}

TEST_F(BagUISystemTest, CarriedItemsFillTheFirstSlotsAndEmptySlotsMakeUpTheMinimum) {
    Carry(7);
    Carry(0);
    const Tavrilo::ResItem& excluded = Carry(4);
    for (int i = 0; i < 4; ++i) {
        Carry(i + 1);
    }
    // Seven records are carried: 7, 0, 4 and then 1 to 4. The 0 is spent and the 4 of the third
    // item is excluded, which leaves five slots with text.
    bag->excludedItems = {&excluded};
    open->Click();
    std::vector<std::string> expected{"7", "1", "2", "3", "4"};
    // Seven empty texts fill the five up to the minimum of 12 slots.
    expected.resize(12, "");
    EXPECT_EQ(Slots(), expected) << "spent and excluded items have no slot";
    EXPECT_EQ(grid->Child(0)->GetBehaviour<Tavrilo::BagItemPanel>()->IconImage()->sprite.Get(),
              items[0]->Icon());
    // The last of the 12 slots is an empty one and shows the bag's noneSprite instead of an item's
    // icon.
    EXPECT_EQ(grid->Child(11)->GetBehaviour<Tavrilo::BagItemPanel>()->IconImage()->sprite.Get(), &none);

    // Ten more records make 5 + 10 = 15 shown items, three above the minimum, so no empty slot is
    // added.
    for (int i = 0; i < 10; ++i) {
        Carry(1);
    }
    // The bag is still open from the first click. Clicking again must fill the slots anew from the
    // collector, without doubling the ones already there.
    open->Click();
    EXPECT_EQ(Slots().size(), 15u) << "more items than the minimum: a slot each, none empty";
    EXPECT_EQ(Slots().back(), "1");
}

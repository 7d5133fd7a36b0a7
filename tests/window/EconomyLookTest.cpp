// The economy's look in the game itself, in a hidden window: drops idling on the ground, the counter of a
// carried item, the "NEW ITEM:" pop-up, the open bag, the game-over screen and the message after it, read
// back from the drawn frame. Deaths go through the health pipeline; gains are raised as rewards are. With
// TAVRILO_SCREENSHOT_DIR set, each frame read is also written there as a PNG. Skips when no window can be
// opened.
#include "EconomyLook.h"

#include <string>
#include <vector>

#include "game/combat/HealthComponent.h"
#include "game/economy/BagItemPanel.h"
#include "game/economy/ResCountUIComponent.h"
#include "game/economy/ResDropComponent.h"
#include "game/economy/ResObjComponent.h"

namespace {

using TavriloTest::EconomyLook;

using TavriloTest::IsWoody;

TEST_F(EconomyLook, TheDropsOfAFelledTreeIdleOnTheGroundBelowIt) {
    auto* tree = game->ComponentNamed<Tavrilo::ResObjComponent>("Tree_1");
    ASSERT_NE(tree, nullptr);
    // Felled from full health in one blow.
    Bus().OnApplyDamageUntilDie.Raise(*tree->owner->GetComponent<Tavrilo::HealthComponent>());
    Seconds(2.0f);
    Draw("drops_idling");
    const Platform::Camera& camera = *Platform::Camera::Main((*game)->scenes());
    const Platform::Vec2 size = window->GetScreen().Size();
    int idling = 0;
    int seen = 0;
    for (Kelbrin::EntityComponent* holder : (*game)->scenes().FindObjectsOfType<Kelbrin::EntityComponent>()) {
        const Tavrilo::ResDropComponent* drop = nullptr;
        // Placed pickups (the lookout's coins) wait in the map from the start.
        if (!holder->TryGetComponentRaw(drop) || !drop->canBeCollected || drop->isSaveable) {
            continue;
        }
        ++idling;
        EXPECT_LT(holder->GetSceneObject().Position().y, 1.0f) << "landed";
        const Platform::Vec3 wood = drop->meshRenderer->GetSceneObject().Position();
        const Platform::Vec3 s = camera.WorldToScreenPoint(wood);
        if (s.x > 10.0f && s.x < size.x - 10.0f && s.y > 10.0f && s.y < size.y - 10.0f) {
            ++seen;
            EXPECT_TRUE(IsWoody(OnScreen(wood))) << "a log of wood at " << s.x << ", " << s.y;
        }
    }
    EXPECT_EQ(idling, 6);
    EXPECT_GE(seen, 4) << "most land in view, below the tree";
}

TEST_F(EconomyLook, TheFirstWoodShowsNewItemAndItsCounterWithTheCount) {
    Bus().OnIncreaseCollectorItem.Raise(Collector(), Wood(), 7);
    Seconds(0.5f);
    Draw("new_item_and_counter");

    const auto* counters = game->ComponentNamed<Tavrilo::ResCountUIComponent>("counters");
    ASSERT_NE(counters, nullptr);
    const Tavrilo::ResCountPanelComponent& panel = *counters->panels.front().Get();
    ASSERT_EQ(panel.item, &Wood());
    EXPECT_EQ(panel.countText->GetText(), "7");
    const Platform::Rect icon = BoundsOf(panel.iconImage->GetSceneObject());
    EXPECT_TRUE(IsWoody(At(icon.min.x + icon.Width() * 0.15f, icon.Center().y))) << "the wood icon";
    const Platform::Rect count = BoundsOf(panel.countText->GetSceneObject());
    EXPECT_GT(PixelsIn(count, [](const Rgb& c) { return c.Luminance() > 0.8f; }), 40) << "the count's digits";

    // The pop-up in the middle of the screen, a little up: the upper line in white, the name in wood colour.
    const Platform::Vec2 centre = window->GetScreen().Size() * 0.5f;
    const Platform::Rect popup{{centre.x - 320.0f, centre.y - 50.0f}, {640.0f, 300.0f}};
    EXPECT_GT(
        PixelsIn(popup, [](const Rgb& c) { return c.r > 0.7f && c.g > 0.45f && c.g < 0.65f && c.b < 0.4f; }),
        150)
        << "WOOD in the item's colour";
    EXPECT_GT(PixelsIn(popup, [](const Rgb& c) { return c.Luminance() > 0.9f; }), 150)
        << "NEW ITEM: in white";
}

TEST_F(EconomyLook, TheBagButtonOpensThePanelWithASlotPerCarriedItem) {
    Bus().OnIncreaseCollectorItem.Raise(Collector(), Wood(), 12);
    Platform::SceneObject* bagButton = nullptr;
    for (Platform::Button* b : (*game)->scenes().FindObjectsOfType<Platform::Button>()) {
        if (b->GetSceneObject().name == "bag_button") {
            bagButton = &b->GetSceneObject();
        }
    }
    ASSERT_NE(bagButton, nullptr);
    const Platform::Vec2 at = BoundsOf(*bagButton).Center();
    (*game)->pointer().Press(1, at);
    game->Frame();
    (*game)->pointer().Release(1, at);
    Seconds(0.6f);
    Draw("bag_open");

    Platform::SceneObject* grid = nullptr;
    for (Tavrilo::BagItemPanel* slot : (*game)->scenes().FindObjectsOfType<Tavrilo::BagItemPanel>()) {
        grid = slot->GetSceneObject().Parent();
    }
    ASSERT_NE(grid, nullptr) << "the slots were made";
    EXPECT_EQ(grid->ChildCount(), 12);
    const Tavrilo::BagItemPanel& first = *grid->Child(0)->GetBehaviour<Tavrilo::BagItemPanel>();
    EXPECT_EQ(first.CountText()->GetText(), "12");
    const Platform::Rect icon = BoundsOf(first.IconImage()->GetSceneObject());
    EXPECT_TRUE(IsWoody(At(icon.min.x + icon.Width() * 0.15f, icon.Center().y)))
        << "the wood in the first slot";
    const Platform::Rect panel = BoundsOf(*grid->Parent());
    EXPECT_GT(panel.Width(), 800.0f) << "the panel has grown to its size";
    EXPECT_LT(At(panel.min.x + 20.0f, panel.min.y + 20.0f).Luminance(), 0.2f) << "the dark panel";
}

TEST_F(EconomyLook, ADeathShowsTheGameOverScreenAndTheNextSceneGreetsWithTheMessage) {
    Bus().OnApplyDamageUntilDie.Raise(
        *Bus().GetPlayer.Raise()->owner->GetComponent<Tavrilo::HealthComponent>());
    game->Frame();
    Draw("game_over");
    const Platform::Vec2 size = window->GetScreen().Size();
    const Rgb corner = At(40.0f, 40.0f);
    EXPECT_LT(corner.Luminance(), 0.2f) << "the screen is dimmed";
    const Platform::Rect title{{size.x * 0.5f - 480.0f, size.y * 0.5f + 40.0f}, {960.0f, 170.0f}};
    EXPECT_GT(PixelsIn(title, [](const Rgb& c) { return c.r > 0.7f && c.g < 0.45f; }), 500)
        << "GAME OVER in red";

    // The reload after the screen's delay, and the message a second into the new scene, 250 units up.
    Seconds(1.6f);
    Seconds(1.4f);
    Draw("message_after_reload");
    EXPECT_GT(At(40.0f, 40.0f).Luminance(), 0.3f) << "the new scene is not dimmed";
    const Platform::Rect message{{size.x * 0.5f - 480.0f, size.y * 0.5f + 110.0f}, {960.0f, 280.0f}};
    EXPECT_GT(
        PixelsIn(message, [](const Rgb& c) { return c.r > 0.8f && c.g > 0.3f && c.g < 0.6f && c.b < 0.5f; }),
        300)
        << "the line under OUCH! in the message's colour";
}

} // namespace

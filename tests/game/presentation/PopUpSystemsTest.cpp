/*
 * Follows pop-up panels from the spawn event through their animation and back to the pool. The
 * fixture registers an overlay entity that names three templates, and each of the three spawn
 * events puts a panel from its own template under that overlay. A panel's opacity, scale and
 * height come from its curves, read at its own animationTime, so panels on screen together don't
 * affect one another. When its time is up a panel takes its final look and is switched off, and
 * its copy is free for the next spawn.
 */
#include <gtest/gtest.h>

#include "framework/event/GameEvent.h"
#include "framework/pool/PoolSystem.h"
#include "game/presentation/PopUpPanelComponent.h"
#include "game/presentation/PopUpPanelComponent_Special.h"
#include "game/presentation/PopUpPanelSystem.h"
#include "game/presentation/PopUpUISystem.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "tests/kit/TestWorld.h"

using Tavrilo::PopUpPanelComponent;
using Tavrilo::PopUpPanelComponent_Special;
using TavriloTest::ComponentOf;

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// A panel template whose entity holds a Panel, with an icon, a title, an upper line for special panels
// and a canvas group; its curves rise from 0 to 1 over the panel's life.
template <class Panel> std::unique_ptr<Platform::SceneObject> MakePanelTree(const char* name) {
    auto root = std::make_unique<Platform::SceneObject>(name);
    auto& panel = root->AddBehaviour<Kelbrin::EntityComponent>().Add<Panel>();
    panel.canvasGroup = &root->AddBehaviour<Platform::CanvasGroup>();
    panel.iconImage = &root->AddChild("icon").AddBehaviour<Platform::Image>();
    panel.titleText = &root->AddChild("title").AddBehaviour<Platform::TextLabel>();
    // The branch is compiled for the special panel alone, so a Panel type without upperText can
    // use this function as well.
    if constexpr (std::is_same_v<Panel, PopUpPanelComponent_Special>) {
        panel.upperText = &root->AddChild("upper").AddBehaviour<Platform::TextLabel>();
    }
    // Opacity falls from 1 to 0 while scale grows from 0.5 to 1.5 and the rise goes from 0 to 1.
    // Start and end differ on every curve, so a test can tell a fresh panel from a finished one.
    panel.animationOpacityCurve = Platform::Curve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    panel.animationScaleCurve = Platform::Curve::Linear(0.0f, 0.5f, 1.0f, 1.5f);
    panel.animationIncrementPosYCurve = Platform::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    return root;
}

// The three templates have different root names, which lets a test check which prefab an event
// used.
struct PopUpSystemsTest : ::testing::Test {
    std::unique_ptr<TavriloTest::TestWorld> world =
        TavriloTest::TestWorld::With<Kelbrin::PoolSystem, Tavrilo::PopUpUISystem,
                                     Tavrilo::PopUpPanelSystem>();
    const Platform::ObjectTemplate plain{"ui.popup_plain", MakePanelTree<PopUpPanelComponent>("plain")};
    const Platform::ObjectTemplate special{"ui.popup_special",
                                           MakePanelTree<PopUpPanelComponent_Special>("special")};
    const Platform::ObjectTemplate message{"ui.popup_message",
                                           MakePanelTree<PopUpPanelComponent_Special>("message")};
    const Platform::Sprite icon{"wood", Platform::Sprite::Shape::Square, {0.8f, 0.55f, 0.3f, 1.0f}, "W"};
    Platform::SceneObject* overlay = nullptr;

    PopUpSystemsTest() {
        auto& holder = world->MakeEntityComponent<Tavrilo::PopUpUIComponent>();
        auto& ui = ComponentOf<Tavrilo::PopUpUIComponent>(holder);
        ui.panelPrefab.Set(&plain);
        ui.panelPrefab_Special.Set(&special);
        ui.panelPrefab_Message.Set(&message);
        // The holder's own object serves as the overlay, so spawned panels appear as its children.
        overlay = &holder.GetSceneObject();
        // Added before Register, so that adopting the overlay has a leftover child to clear away.
        overlay->AddChild("authored by mistake");
        world->Register(holder);
    }
    // The panel component of the overlay's last child.
    template <class Panel> Panel& Newest() {
        // The last child is the copy created most recently, not the panel shown most recently: a
        // copy reused from the pool keeps its old place.
        return ComponentOf<Panel>(
            *overlay->Child(overlay->ChildCount() - 1)->GetBehaviour<Kelbrin::EntityComponent>());
    }
};

} // namespace

TEST_F(PopUpSystemsTest, APlainPanelRisesFromItsPointAndGoesAtTheFirstFrameItsTimeIsUp) {
    EXPECT_FALSE(overlay->Child(0)->ActiveInHierarchy()) << "the overlay is emptied when it is adopted";
    Tavrilo::PopUpParameter parameter(&icon, "+3", {120.0f, -300.0f});
    world->bus().OnSpawnPopUpPanel.Raise(parameter);
    PopUpPanelComponent& panel = Newest<PopUpPanelComponent>();
    Platform::SceneObject& object = *panel.owner->gameObject;
    EXPECT_EQ(panel.titleText->GetText(), "+3");
    EXPECT_EQ(panel.iconImage->sprite.Get(), &icon);
    // No update has run yet, so these are the start values: the requested point, full opacity and
    // the scale curve's 0.5.
    EXPECT_FLOAT_EQ(object.LocalPosition().x, 120.0f);
    EXPECT_FLOAT_EQ(object.LocalPosition().y, -300.0f);
    EXPECT_FLOAT_EQ(panel.canvasGroup->alpha, 1.0f);
    EXPECT_FLOAT_EQ(object.LocalScale().x, 0.5f);

    // 99 frames are 1.65 s and the next makes about 1.667 s, so the panel's life ends between the
    // two.
    world->Updates(99, FRAME);
    EXPECT_TRUE(object.ActiveSelf()) << "1.65 s";
    // The rise curve is scaled to 32 units, and just before the end more than 31 of them are
    // covered.
    EXPECT_GT(object.LocalPosition().y, -300.0f + 31.0f);
    world->Updates(1, FRAME);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_FALSE(panel.isShow);
    EXPECT_FLOAT_EQ(object.LocalPosition().y, -300.0f + 32.0f) << "the last look is the curves at 1";
    EXPECT_FLOAT_EQ(object.LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(panel.canvasGroup->alpha, 0.0f);
    // The panel goes back through one entity removal, raised in the same frame that applies its
    // final look.
    EXPECT_EQ(world->recorder.Count("OnRemovedEntity"), 1);
}

TEST_F(PopUpSystemsTest, NewItemAndMessagePanelsCarryTheUpperLineAndTheTitleColour) {
    Tavrilo::PopUpParameter_Special newItem(&icon, "WOOD", {0.0f, 100.0f},
                                            "NEW ITEM:", {0.8f, 0.55f, 0.3f, 1.0f});
    world->bus().OnSpawnPopUpPanel_Special.Raise(newItem);
    PopUpPanelComponent_Special& shown = Newest<PopUpPanelComponent_Special>();
    EXPECT_EQ(shown.owner->gameObject->name, "special");
    EXPECT_EQ(shown.upperText->GetText(), "NEW ITEM:");
    EXPECT_EQ(shown.titleText->GetText(), "WOOD");
    EXPECT_FLOAT_EQ(shown.titleText->color.g, 0.55f);
    // Still at the requested height, because no time has passed since the spawn.
    EXPECT_FLOAT_EQ(shown.owner->gameObject->LocalPosition().y, 100.0f);
    EXPECT_TRUE(shown.isShow);

    // This message is sent without an icon, so the spawn has to accept a null sprite.
    Tavrilo::PopUpParameter_Special ouch(nullptr, "You fainted.", {0.0f, 250.0f}, "OUCH!",
                                         {1.0f, 0.45f, 0.35f, 1.0f});
    world->bus().OnSpawnPopUpPanel_Message.Raise(ouch);
    PopUpPanelComponent_Special& note = Newest<PopUpPanelComponent_Special>();
    EXPECT_EQ(note.owner->gameObject->name, "message");
    EXPECT_EQ(note.upperText->GetText(), "OUCH!");
    // Both panels were spawned with no update between them, so the same 100 frames use up the life
    // of each, as with the plain panel.
    world->Updates(100, FRAME);
    EXPECT_FALSE(shown.owner->gameObject->ActiveSelf());
    EXPECT_FALSE(note.owner->gameObject->ActiveSelf());
}

TEST_F(PopUpSystemsTest, PanelsOnScreenTogetherAnimateOnTheirOwnAndComeBackFromThePool) {
    Tavrilo::PopUpParameter first(&icon, "+1", {0.0f, 0.0f});
    world->bus().OnSpawnPopUpPanel.Raise(first);
    PopUpPanelComponent& early = Newest<PopUpPanelComponent>();
    world->Updates(50, FRAME);
    Tavrilo::PopUpParameter second(&icon, "+2", {0.0f, 0.0f});
    world->bus().OnSpawnPopUpPanel.Raise(second);
    PopUpPanelComponent& late = Newest<PopUpPanelComponent>();
    // The first panel is still showing after 50 frames, so its copy isn't free and the second must
    // get one of its own.
    ASSERT_NE(&early, &late);
    // The first panel has now had its 100 frames and is gone, while the second has had 50 and is
    // halfway through.
    world->Updates(50, FRAME);
    EXPECT_FALSE(early.owner->gameObject->ActiveSelf());
    EXPECT_TRUE(late.owner->gameObject->ActiveSelf());
    // The free copy is taken again and no new child is added, so the overlay's last child is still
    // the second panel.
    world->bus().OnSpawnPopUpPanel.Raise(first);
    EXPECT_EQ(&Newest<PopUpPanelComponent>(), &late) << "the overlay's children are in creation order";
    EXPECT_TRUE(early.isShow) << "the free copy came back";
    // The clock must start over on reuse. Left at its old value, the panel would be finished at
    // its first update.
    EXPECT_FLOAT_EQ(early.animationTime, 0.0f);
}

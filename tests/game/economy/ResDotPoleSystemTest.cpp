/*
 * Drives a pole of item counters through bus events and reads the result back from its scene
 * objects. The fixture builds a world with the pool, the pole UI and the pole system, and gives
 * the UI a hand-made pole template. A test borrows a pole, sends it counters, advances time in
 * fixed frames, then compares label texts and the scale of the main panel. Borrowing comes first,
 * because the update, beat, show, hide and completion events take the borrowed pole as their
 * target.
 */
#include "game/economy/ResDotPoleSystem.h"

#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "framework/event/GameEvent.h"
#include "framework/pool/PoolSystem.h"
#include "game/economy/ResDotPoleUISystem.h"
#include "platform/ui/LayoutRect.h"

using Tavrilo::ResDotPoleComponent;
using TavriloTest::ComponentOf;

namespace {

constexpr float FRAME = 0.05f;

struct ResDotPoleSystemTest : ::testing::Test {
    std::unique_ptr<TavriloTest::TestWorld> world =
        TavriloTest::TestWorld::With<Kelbrin::PoolSystem, Tavrilo::ResDotPoleUISystem,
                                     Tavrilo::ResDotPoleSystem>();
    std::unique_ptr<Tavrilo::ResItem> wood = TavriloTest::MakeItem("wood", "Wood");
    std::unique_ptr<Tavrilo::ResItem> stone = TavriloTest::MakeItem("stone", "Stone");
    std::unique_ptr<Tavrilo::ResItem> coin = TavriloTest::MakeItem("coin", "Coin");
    const Platform::ObjectTemplate counter{"ui.counter", MakeCounter()};
    // MakePole stores the address of counter, so counter is declared before pole: it is built
    // first and destroyed after it.
    const Platform::ObjectTemplate pole{"ui.pole", MakePole()};
    Platform::SceneObject* stand = nullptr;

    ResDotPoleSystemTest() {
        auto& canvas = world->MakeEntityComponent<Tavrilo::ResDotPoleUIComponent>();
        // The prefab is set before Register, so the canvas is complete when the systems first see
        // it.
        ComponentOf<Tavrilo::ResDotPoleUIComponent>(canvas).resDotPolePrefab.Set(&pole);
        world->Register(canvas);
        stand = &world->scene().CreateObject("stand");
    }
    ResDotPoleComponent& Borrow() {
        ResDotPoleComponent* borrowed = world->bus().OnSpawnResDotPole.Raise();
        EXPECT_NE(borrowed, nullptr);
        return *borrowed;
    }
    // An entry reads as item, paid amount, price: {wood, 3, 10} is shown as "3/10". The title is
    // fixed to "Hut" here, so a test of another title has to raise the event itself.
    void Update(ResDotPoleComponent& target, std::vector<Tavrilo::ResDotPoleCounterData> counters) {
        Tavrilo::ResDotPoleData data(stand, "Hut", std::move(counters));
        world->bus().OnUpdateResDotPole.Raise(target, data);
    }
    // Labels are read in child order, so comparing the result checks the order of the counters as
    // well as their texts.
    static std::vector<std::string> Texts(const ResDotPoleComponent& target) {
        std::vector<std::string> texts;
        const Platform::SceneObject& list = target.counterParent->GetSceneObject();
        for (int i = 0; i < list.ChildCount(); ++i) {
            texts.push_back(
                list.Child(i)->GetBehaviour<Tavrilo::ResDotPoleCounter>()->CountText()->GetText());
        }
        return texts;
    }
    // Measured on the object under the root that holds mainCanvasGroup, not on the root itself, as
    // the animations scale that object.
    static float Scale(const ResDotPoleComponent& target) {
        return target.mainCanvasGroup->GetSceneObject().LocalScale().x;
    }

private:
    static std::unique_ptr<Platform::SceneObject> MakeCounter() {
        auto root = std::make_unique<Platform::SceneObject>("counter");
        auto& view = root->AddBehaviour<Tavrilo::ResDotPoleCounter>();
        view.iconImage = &root->AddChild("icon").AddBehaviour<Platform::Image>();
        view.countText = &root->AddChild("count").AddBehaviour<Platform::TextLabel>();
        return root;
    }
    // Title, counters and check hang under main and inherit its scale, while line is a sibling of
    // main and does not.
    std::unique_ptr<Platform::SceneObject> MakePole() const {
        auto root = std::make_unique<Platform::SceneObject>("pole");
        auto& poleView = root->AddBehaviour<Kelbrin::EntityComponent>().Add<ResDotPoleComponent>();
        Platform::SceneObject& main = root->AddChild("main");
        poleView.mainCanvasGroup = &main.AddBehaviour<Platform::CanvasGroup>();
        poleView.titleText = &main.AddChild("title").AddBehaviour<Platform::TextLabel>();
        poleView.counterParent = &main.AddChild("counters").AddBehaviour<Platform::LayoutRect>();
        poleView.checkCanvasGroup = &main.AddChild("check").AddBehaviour<Platform::CanvasGroup>();
        poleView.poleCanvasGroup = &root->AddChild("line").AddBehaviour<Platform::CanvasGroup>();
        poleView.counterPrefab.Set(&counter);
        // Linear curves from 0 to 1 make the animated value equal to the elapsed fraction, so a
        // test can work out the expected scale by hand.
        poleView.showScaleCurve = Platform::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        poleView.showOpacityCurve = Platform::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        poleView.beatScaleCurve = Platform::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        poleView.checkScaleCurve = Platform::Curve::Constant(1.0f);
        return root;
    }
};

} // namespace

TEST_F(ResDotPoleSystemTest, CountersKeepPriceOrderAndAPaymentChangesOnlyItsCountAndRestartsTheBeat) {
    ResDotPoleComponent& shown = Borrow();
    Update(shown, {{wood.get(), 0, 10}, {stone.get(), 0, 4}, {coin.get(), 0, 30}});
    EXPECT_EQ(Texts(shown), (std::vector<std::string>{"0/10", "0/4", "0/30"}));
    EXPECT_EQ(shown.titleText->GetText(), "Hut");
    // 10 updates of 0.05 s give half a second, enough for the show to finish.
    world->Updates(10, FRAME);
    EXPECT_FLOAT_EQ(Scale(shown), 1.0f) << "shown, then idling";

    Update(shown, {{wood.get(), 3, 10}, {stone.get(), 0, 4}, {coin.get(), 0, 30}});
    world->bus().OnBeatResDotPole.Raise(shown);
    EXPECT_EQ(Texts(shown), (std::vector<std::string>{"3/10", "0/4", "0/30"}));
    EXPECT_FLOAT_EQ(Scale(shown), 0.0f) << "each beat starts from scale 0";
    world->Updates(1, FRAME);
    // One frame of 0.05 s on the linear curve gives 0.25, which means a beat of 0.2 s.
    EXPECT_FLOAT_EQ(Scale(shown), 0.25f);

    // The empty counter list is not a request to clear: the three counters from the last update
    // have to remain.
    Tavrilo::ResDotPoleData untitled(stand, "", {});
    world->bus().OnUpdateResDotPole.Raise(shown, untitled);
    EXPECT_FALSE(shown.titleText->GetSceneObject().ActiveSelf()) << "an empty title hides its line";
    EXPECT_EQ(Texts(shown).size(), 3u) << "counters missing from an update stay";
}

TEST_F(ResDotPoleSystemTest, HidingAndShowingAgainRestartsTheShowAndCompletingTwiceRetiresThePoleOnce) {
    ResDotPoleComponent& shown = Borrow();
    Update(shown, {{wood.get(), 1, 2}});
    world->Updates(10, FRAME);
    world->bus().OnHideResDotPole.Raise(shown);
    // 2 frames are 0.1 s, which is half of a 0.2 s hide, so the scale has come down from 1 to 0.5.
    world->Updates(2, FRAME);
    EXPECT_FLOAT_EQ(Scale(shown), 0.5f) << "halfway through the hide";
    // Showing again begins at scale 0 instead of carrying on from 0.5, and the counter sent before
    // the hide is still there.
    world->bus().OnShowResDotPole.Raise(shown);
    EXPECT_FLOAT_EQ(Scale(shown), 0.0f);
    EXPECT_EQ(Texts(shown), (std::vector<std::string>{"1/2"}));

    world->bus().OnRemoveResDotPole_Completed.Raise(shown);
    world->Updates(2, FRAME);
    // The second request arrives 0.1 s after the first, while the pole is still on its way out.
    // The 20 updates that follow are a full second, so a second removal would have had time to
    // appear.
    world->bus().OnRemoveResDotPole_Completed.Raise(shown);
    world->Updates(20, FRAME);
    // Both requests are announced as completions, but the entity may be removed once only, or the
    // same pole would go back to the pool twice.
    EXPECT_EQ(world->recorder.Count("OnCompleteResDotPole"), 2);
    EXPECT_EQ(world->recorder.Count("OnRemovedEntity"), 1);
    EXPECT_FALSE(shown.owner->gameObject->ActiveSelf());
}

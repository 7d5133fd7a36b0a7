// The quest chain: selection, counting with its timing rule, rewards, the endgame wrap, persistence and
// the tutorial arrow's timing.
#include <gtest/gtest.h>

#include "QuestFixture.h"
#include "game/combat/HealthComponent.h"
#include "game/economy/ResObjComponent.h"
#include "game/economy/ResObjSystem.h"

using Tavrilo::GameData;
using TavriloTest::QuestFixture;

namespace {

struct QuestSystemTest : QuestFixture {};

} // namespace

TEST_F(QuestSystemTest, ChainCountsRewardsAndSelectsTheNextQuestTwoSecondsAfterCompletion) {
    Trees(main, "a", 3);
    Wood(main, "b", 10);
    Trees(endgame, "e", 1);
    Start();
    EXPECT_EQ(Panel(), "title a 0/3");
    GainWood(5);
    FellTree();
    FellTree();
    EXPECT_EQ(Panel(), "title a 2/3");
    FellTree();
    EXPECT_EQ(Panel(), "title a 3/3");
    Seconds(0.9f);
    EXPECT_EQ(world->recorder.Count("OnIncreaseCollectorItem"), 0);
    Seconds(0.2f);
    EXPECT_EQ(world->recorder.ArgumentsOf<std::int32_t>("OnIncreaseCollectorItem", 2),
              (std::vector<std::int32_t>{10}));
    EXPECT_EQ(world->recorder.ArgumentsOf<std::string>("OnAnalytics_Event_QuestCleared", 0),
              (std::vector<std::string>{"a"}));
    Seconds(0.7f);
    EXPECT_EQ(Panel(), "title a 3/3");
    Seconds(0.3f);
    EXPECT_EQ(Panel(), "title b 0/10") << "wood gained before b was current is not counted";
    // A count is not capped at its target, so twelve wood for a target of ten shows as 12/10.
    GainWood(12);
    EXPECT_EQ(Panel(), "title b 12/10");
    Seconds(2.1f);
    EXPECT_EQ(Panel(), "title e 0/1") << "after the last main quest the endgame follows";
    EXPECT_EQ(quests->currentQuestIndex, -1);
}

TEST_F(QuestSystemTest, AOneOffDoneBeforeItsQuestIsCountedAndCompletesWhenSelected) {
    Trees(main, "a", 1);
    Built(main, "c");
    Trees(endgame, "e", 1);
    Start();
    Build();
    EXPECT_EQ(Panel(), "title a 0/1") << "a quest that is not current counts without display";
    FellTree();
    Seconds(2.1f);
    EXPECT_EQ(Panel(), "title c 1/1") << "selected with its count already at the target";
    // No event completes c after it is selected; its reward still comes within 1.1 s of that, and
    // the clears are reported in chain order.
    Seconds(1.1f);
    EXPECT_EQ(world->recorder.ArgumentsOf<std::string>("OnAnalytics_Event_QuestCleared", 0),
              (std::vector<std::string>{"a", "c"}));
    Seconds(2.0f);
    EXPECT_EQ(Panel(), "title e 0/1");
}

TEST_F(QuestSystemTest, RestoresStoredProgressSkipsRewardedQuestsAndSavesEveryMainQuest) {
    Trees(main, "a", 3);
    Wood(main, "b", 10);
    Trees(main, "c", 2);
    Trees(endgame, "e", 1);
    // Stored entries are matched by id and hold the count and whether the reward was paid. The id
    // gone belongs to no quest in the lists, so it is ignored here and missing from the next save.
    Start({{"a", 3, true}, {"b", 4, false}, {"gone", 9, true}});
    EXPECT_EQ(Panel(), "title b 4/10");
    EXPECT_EQ(world->recorder.Count("OnShowQuestUI"), 1) << "a is never shown";
    GainWood(2);
    world->master().Save(gameData);
    // b saves the 4 restored plus the 2 gained, c is written at 0 though it was never current, and
    // the endgame quest e is left out.
    EXPECT_EQ(gameData.Save().questDatas,
              (std::vector<GameData::QuestData>{{"a", 3, true}, {"b", 6, false}, {"c", 0, false}}));
}

TEST_F(QuestSystemTest, EndgameWrapsWithFreshCountsAndACountPastTheTargetPaysOnce) {
    Trees(endgame, "e1", 1);
    Wood(endgame, "e2", 2);
    Start();
    EXPECT_EQ(Panel(), "title e1 0/1");
    // Two trees too many bring the count to 3 for a target of 1, during the wait after completion.
    // They must not add a second reward or a second step along the chain.
    FellTree();
    FellTree();
    FellTree();
    Seconds(2.1f);
    EXPECT_EQ(world->recorder.Count("OnIncreaseCollectorItem"), 1)
        << "one reward for a quest counted past it";
    EXPECT_EQ(Panel(), "title e2 0/2") << "the chain moved on once";
    GainWood(2);
    Seconds(2.1f);
    EXPECT_EQ(Panel(), "title e1 0/1") << "the wrap starts again with fresh counts";
    world->bus().OnForceClearCurrentQuest.Raise();
    EXPECT_EQ(Panel(), "title e1 1/1");
}

TEST_F(QuestSystemTest, ForceClearRaisesTheCountToTheTarget) {
    Wood(main, "a", 5);
    Trees(endgame, "e", 1);
    Start();
    GainWood(3);
    world->bus().OnForceClearCurrentQuest.Raise();
    EXPECT_EQ(Panel(), "title a 5/5");
    // The list holds just the 3 from GainWood: the jump from 3 to 5 raises no gain event, so
    // whatever listens to that event does not see it as wood gained.
    EXPECT_EQ(world->recorder.ArgumentsOf<std::int32_t>("OnQuest_ResItemIncreased", 1),
              (std::vector<std::int32_t>{3}))
        << "the force-clear counts without an event";
}

TEST(QuestSystemArrow, PointsAtTheNearestLivingTargetEveryCooldownAndIsRemovedInTheEndgame) {
    struct ArrowTest : QuestFixture {
        // An empty TestBody makes the fixture concrete, since gtest leaves it pure virtual; the
        // object can then be built by hand inside a plain TEST and given another world.
        void TestBody() override {}
    } f;
    f.world =
        TavriloTest::TestWorld::With<Kelbrin::EventInvokerSystem, Tavrilo::PlayerSystem,
                                     Tavrilo::ResObjSystem, Tavrilo::QuestSystem, Tavrilo::QuestUISystem>();
    f.Trees(f.main, "a", 1);
    f.Trees(f.endgame, "e", 5);
    auto& near = f.world->MakeEntityComponent<Tavrilo::HealthComponent, Tavrilo::ResObjComponent>();
    auto& far = f.world->MakeEntityComponent<Tavrilo::HealthComponent, Tavrilo::ResObjComponent>();
    near.GetSceneObject().SetPosition({3, 0, 0});
    far.GetSceneObject().SetPosition({9, 0, 0});
    for (auto* holder : {&near, &far}) {
        TavriloTest::ComponentOf<Tavrilo::ResObjComponent>(*holder).id = &f.tree;
        f.world->Register(*holder);
    }
    f.Start();
    f.Seconds(1.9f);
    EXPECT_EQ(f.world->recorder.Count("OnSpawnTutorialArrow"), 0);
    f.Seconds(0.2f);
    ASSERT_EQ(f.world->recorder.Count("OnSpawnTutorialArrow"), 1);
    EXPECT_EQ(f.world->recorder.Argument<Platform::SceneObject*>("OnSpawnTutorialArrow", 0, 1),
              &near.GetSceneObject());
    // The dead target is still the nearer one, at 3 against 9, so it is the isDead flag that sends
    // the second arrow to the far one.
    TavriloTest::ComponentOf<Tavrilo::HealthComponent>(near).isDead = true;
    f.Seconds(2.0f);
    EXPECT_EQ(f.world->recorder.Argument<Platform::SceneObject*>("OnSpawnTutorialArrow", 1, 1),
              &far.GetSceneObject());
    f.FellTree();
    f.Seconds(2.2f);
    EXPECT_EQ(f.Panel(), "title e 0/5");
    // Counted after the endgame has begun; six seconds is three cooldowns of about two seconds,
    // long enough for more arrows if they were still updated.
    const int arrows = f.world->recorder.Count("OnSpawnTutorialArrow");
    f.Seconds(6.0f);
    EXPECT_EQ(f.world->recorder.Count("OnSpawnTutorialArrow"), arrows) << "no arrow updates in the endgame";
    EXPECT_GE(f.world->recorder.Count("OnRemoveTutorialArrow"), 1)
        << "the last arrow of the chain must not stay on its reached goal";
}

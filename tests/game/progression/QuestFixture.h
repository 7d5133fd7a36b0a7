// A quest chain built in code for the quest tests: quest assets of each kind, the quest entity, the panel
// with its labels and bar (no animator or icons, so rewards land 1 second after a completion), and a
// player with a collector.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/invoker/EventInvokerSystem.h"
#include "game/common/GameData.h"
#include "game/economy/ResCollectorComponent.h"
#include "game/economy/ResItem.h"
#include "game/economy/ResObjID.h"
#include "game/player/PlayerComponent.h"
#include "game/player/PlayerSystem.h"
#include "game/progression/BuildingTag.h"
#include "game/progression/QuestComponent.h"
#include "game/progression/QuestSystem.h"
#include "game/progression/QuestUIComponent.h"
#include "game/progression/QuestUISystem.h"
#include "game/progression/Quest_BuildingBuilt.h"
#include "game/progression/Quest_ResItemIncreased.h"
#include "game/progression/Quest_ResObjDied.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "tests/kit/TestWorld.h"

namespace TavriloTest {

// Lets a test play through a quest chain without the real world around it. The test first fills
// main and endgame through Trees, Wood and Built, then calls Start, which loads the records,
// registers the entities and starts the game. After that, FellTree, GainWood and Build raise quest
// events on the bus, Seconds lets time pass, and Panel gives back what the labels show. The lists
// only point at the quests, while owned holds them.
struct QuestFixture : ::testing::Test {
    std::unique_ptr<TestWorld> world = TestWorld::With<Kelbrin::EventInvokerSystem, Tavrilo::PlayerSystem,
                                                       Tavrilo::QuestSystem, Tavrilo::QuestUISystem>();
    Tavrilo::GameData gameData;
    Tavrilo::ResItem coin;
    Tavrilo::ResItem wood;
    Tavrilo::ResObjID tree;
    Tavrilo::BuildingTag workshop;
    // Holds each quest through a pointer, so its address stays the same when the vector grows.
    std::vector<std::unique_ptr<Tavrilo::Quest>> owned;
    Tavrilo::QuestList main;
    Tavrilo::QuestList endgame;
    Tavrilo::QuestComponent* quests = nullptr;
    Platform::TextLabel* title = nullptr;
    Platform::TextLabel* progress = nullptr;
    Platform::Image* bar = nullptr;

    QuestFixture() {
        coin.id = "coin";
        wood.id = "wood";
    }

    // Makes a quest of type Q, links it into the list and gives it to owned. It returns the quest
    // as a Q, so the caller can still set the field that only this kind has. The id "a" gets the
    // title "title a", and the reward is paid in coins.
    template <class Q>
    Q& Add(Tavrilo::QuestList& list, std::string id, std::int32_t target, std::int32_t reward,
           Tavrilo::Quest::SetupTime timing = Tavrilo::Quest::SetupTime::OnQuestActivation) {
        auto quest = std::make_unique<Q>();
        quest->id = id;
        quest->title = "title " + id;
        quest->targetCount = target;
        quest->setupTiming = timing;
        quest->rewards = {Tavrilo::ResCount(&coin, reward)};
        // Taken before the move below, which leaves quest null.
        Q& made = *quest;
        list.quests.emplace_back(quest.get());
        owned.push_back(std::move(quest));
        return made;
    }
    // Each of these quests refers to the same tree id, the one FellTree raises.
    Tavrilo::Quest_ResObjDied& Trees(Tavrilo::QuestList& list, std::string id, std::int32_t target) {
        auto& quest = Add<Tavrilo::Quest_ResObjDied>(list, std::move(id), target, 10);
        quest.resObjID = &tree;
        return quest;
    }
    // The item to gather is wood while the reward is coins, so the payout is not itself the item
    // asked for.
    Tavrilo::Quest_ResItemIncreased& Wood(Tavrilo::QuestList& list, std::string id, std::int32_t target) {
        auto& quest = Add<Tavrilo::Quest_ResItemIncreased>(list, std::move(id), target, 10);
        quest.resItem = &wood;
        return quest;
    }
    // Differs from the other two kinds: it is set up at game start, needs a single building and
    // pays 15 instead of 10.
    Tavrilo::Quest_BuildingBuilt& Built(Tavrilo::QuestList& list, std::string id) {
        auto& quest = Add<Tavrilo::Quest_BuildingBuilt>(list, std::move(id), 1, 15,
                                                        Tavrilo::Quest::SetupTime::OnGameStart);
        quest.buildingTag = &workshop;
        return quest;
    }

    // Loads the stored records, registers the player, the panel and the quest entity, and starts the game.
    void Start(std::vector<Tavrilo::GameData::QuestData> stored = {}) {
        // Without an argument the records are emptied, which gives a first start.
        gameData.Save().questDatas = std::move(stored);
        world->master().Load(gameData);
        world->MakeEntity<Tavrilo::PlayerComponent, Tavrilo::ResCollectorComponent>();
        // Created unregistered, so the labels and the bar can be linked before the systems receive
        // the panel.
        auto& panelHolder = world->MakeEntityComponent<Tavrilo::QuestUIComponent>();
        auto& panel = ComponentOf<Tavrilo::QuestUIComponent>(panelHolder);
        Platform::SceneObject& root = panelHolder.GetSceneObject();
        title = &root.AddChild("title").AddBehaviour<Platform::TextLabel>();
        progress = &root.AddChild("progress").AddBehaviour<Platform::TextLabel>();
        bar = &root.AddChild("bar").AddBehaviour<Platform::Image>();
        panel.text = title;
        panel.fillText = progress;
        panel.fillImage = bar;
        panel.fillSpeed = 4.0f;
        world->Register(panelHolder);
        auto& holder = world->MakeEntityComponent<Tavrilo::QuestComponent>();
        quests = &ComponentOf<Tavrilo::QuestComponent>(holder);
        // Points at the fixture's own lists, the ones the quests were added to.
        quests->questList = &main;
        quests->questListEndgame = &endgame;
        world->Register(holder);
        world->master().StartGame();
    }
    // Runs 20 frames a second, and the added 0.5 rounds to the nearest frame: 1 second gives 20
    // frames, 0.33 gives 7 and 0.02 none.
    void Seconds(float seconds) { world->Frames(static_cast<int>(seconds * 20.0f + 0.5f), 0.05f); }
    // Raises the quest event directly; no tree object has to exist or die.
    void FellTree() { world->bus().OnQuest_ResObjDied.Raise(tree); }
    // Reports a gain without putting any wood into the player's collector.
    void GainWood(std::int32_t count) { world->bus().OnQuest_ResItemIncreased.Raise(wood, count); }
    void Build() { world->bus().OnQuest_BuildingBuilt.Raise(workshop); }
    // Needs Start to have run, as both labels are null before it.
    std::string Panel() const { return title->GetText() + " " + progress->GetText(); }
};

} // namespace TavriloTest

// The autoplay bot on the hub from a fresh data folder, for twenty minutes of game time: it walks to the
// grove, fells oaks and gathers their wood, pays for the workshop, opens and closes the bag, buys the
// rope's first level at the workshop's card, opens the quarry's gate, smashes the rocks, builds the
// sawmill, fights in the raider camp, breaks its crates for coins and farms the grove, all through the
// pointer alone; the first four quests clear on the way; every built roster system does its work on the way,
// the bus fields of that route are raised, the same seed plays the same, and what it does is nothing but
// pointer input (its play recorded as an input script replays to the same raises).
#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "game/economy/BagUIComponent.h"
#include "host/AutoplayBot.h"
#include "host/InputRecorder.h"
#include "tests/kit/TestHost.h"
#include "tests/platform/TempDir.h"

namespace {

// The first session's length the hub is paced for.
constexpr const char* SESSION_SECONDS = "1200";

// Built systems that only register their entities: nothing in the game raises what they serve. The input
// broadcaster serves no bus field at all: it raises the pointer's presses (checked among the fields).
const std::set<std::string> SET_UP_ONLY = {"CloseAttackWeaponSystem", "CloseAttackWeaponSwapperSystem",
                                           "PlayerSkinSystem", "PlayerSkinSwapperSystem",
                                           "InputBroadcasterSystem"};

// The bus fields of the route, by where it raises them first.
const std::vector<std::string> ROUTE_FIELDS = {
    // The pad, the walk and the swing.
    "OnInputTap", "OnInputTapPos", "OnInputReleaseTap", "OnVirtualPadShowed", "OnVirtualPadHidden",
    "OnStartMoving", "OnMove", "OnStopMoving", "OnTutorial_SetHasSwipedToMove", "OnStartSwinging",
    "OnStopSwinging", "OnPlayerAnimationWalk", "OnPlayerAnimationSwing", "OnPlayerAnimationCloseAttack",
    // The grove: hits, drops, pickups, regrowth, the log pile's logs caught on the way.
    "OnCheckImmunityThenApplyDamage", "OnApplyForceToHealth", "onVibrate", "OnSpawnHealthBar",
    "OnUpdateHealthBar", "OnRemoveHealthBar", "OnDropResByHealth", "OnDropRes",
    "OnSetTrueResDropCanBeCollected", "OnCollectResDrop", "OnIncreaseCollectorItem",
    "OnSpawnAndUpdateResCountPanel", "OnSpawnPopUpPanel", "OnSpawnPopUpPanel_Special",
    "OnStartCooldownResObjRegeneration", "OnResurrect", "OnQuest_ResObjDied", "OnQuest_ResItemIncreased",
    "OnSetGrabbableAsGrabbed", "OnEnterTriggerSwingGrab",
    // The workshop's pay zone and its growth.
    "OnShowResDotPole", "OnBeatResDotPole", "OnCompleteResDotPole", "OnDecreaseCollectorItem",
    "OnBuildBuildingPartly", "OnBuildBuildingCompletely", "OnQuest_BuildingBuilt",
    "OnEnableResTransactorDetectable", "OnActivateUpgradeDotPoleShower",
    // The raider camp.
    "OnStartEnemySpawner", "OnSetEnemyMoveTarget", "OnPlayEnemyAnimationWalk", "OnStartEnemyAttack",
    "OnPlayEnemyAnimationAttack", "OnEnemyAttackApplyDamage",
    // The quests, their panel and the tutorial arrow.
    "OnAnalytics_Event_QuestCleared", "OnShowQuestUI", "OnSpawnTutorialArrow", "GetNearestResObj",
    // The sawmill's converter woken by its building.
    "OnActivateResConverter",
    // The rope's card.
    "OnSpawnUpgradeDotPole", "OnInitializeUpgradeDotPole", "OnSetSwingUpgradedAttackPower",
    "OnSetSwingUpgradedGrabWeight", "OnSetUpgradedHealth", "OnPlayCameraVFXUpgrade", "OnQuest_Upgraded",
    "OnAnalytics_Event_Upgraded"};

// The trace and the summary of `tavrilo run --headless --autoplay` in a fresh folder under dir.
std::pair<std::string, std::string> RunBot(const TempDir& dir, const std::string& seed,
                                           const std::string& seconds) {
    const std::filesystem::path summaryFile = dir.Path() / "summary.json";
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(Tavrilo::App::RunCommandLine(
                  {"run", "--headless", "--autoplay", "--seconds", seconds, "--seed", seed, "--trace-events",
                   "--data-dir", (dir.Path() / "data").string(), "--summary-json", summaryFile.string()},
                  out, err),
              0)
        << err.str();
    std::ifstream summary(summaryFile);
    return {out.str(), std::string(std::istreambuf_iterator<char>(summary), {})};
}

int Lines(const std::string& trace, const std::string& field) {
    int n = 0;
    for (std::size_t at = trace.find(" " + field + "\n"); at != std::string::npos;
         at = trace.find(" " + field + "\n", at + 1)) {
        ++n;
    }
    return n;
}

// The position of the route's step of that id.
std::size_t StepNamed(std::string_view id) {
    const auto route = Tavrilo::Host::HubRoute();
    return static_cast<std::size_t>(
        std::find_if(route.begin(), route.end(), [id](const auto& step) { return step.id == id; }) -
        route.begin());
}

} // namespace

TEST(AutoplayBot, PlaysTheHubsFirstSessionThroughTheRouteTheSameWayForTheSameSeed) {
    TempDir first;
    TempDir second;
    const auto [trace, summaryText] = RunBot(first, "4", SESSION_SECONDS);
    const auto [again, summaryAgain] = RunBot(second, "4", SESSION_SECONDS);
    EXPECT_TRUE(trace == again) << "the same seed gives the same trace";
    EXPECT_EQ(summaryText, summaryAgain);

    // The steps begin in route order, the first as soon as the hero is there to steer.
    std::size_t previous = 0;
    for (const Tavrilo::Host::RouteStep& step : Tavrilo::Host::HubRoute()) {
        const std::size_t at = trace.find(" autoplay:" + std::string(step.id) + "\n");
        ASSERT_NE(at, std::string::npos) << step.id << " began";
        EXPECT_LE(previous, at) << step.id;
        previous = at;
    }
    const std::size_t pay = trace.find(" autoplay:pay_workshop\n");
    const std::size_t built = trace.find(" OnBuildBuildingCompletely\n");
    const std::size_t bag = trace.find(" autoplay:open_bag\n");
    EXPECT_LT(pay, built) << "it stood in the workshop's pay zone until the price was paid";
    EXPECT_LT(built, bag);
    const std::size_t buy = trace.find(" autoplay:buy_rope\n");
    const std::size_t upgraded = trace.find(" OnAnalytics_Event_Upgraded\n");
    EXPECT_LT(buy, upgraded) << "the tap on the card's button bought the level";
    EXPECT_EQ(Lines(trace, "OnAnalytics_Event_Upgraded"), 1);

    const nlohmann::json summary = nlohmann::json::parse(summaryText);
    // The fifth quest asks for three rocks and the hub has two, so the chain waits there.
    EXPECT_EQ(summary["quests"],
              nlohmann::json({"q01_chop_trees", "q02_gather_wood", "q03_workshop", "q04_rope"}));
    EXPECT_EQ(summary["buildings"], nlohmann::json({"hub.workshop", "hub.sawmill"}));
    EXPECT_EQ(summary["upgrades"]["upgrade.rope"], 1);
    EXPECT_EQ(summary["upgrades"]["upgrade.gauntlets"], 0);
    EXPECT_GE(summary["carried"]["item.wood"].get<int>(), 30) << "the grove farmed after the purchase";
    EXPECT_GE(summary["carried"]["item.coin"].get<int>(), 35 + 24)
        << "the rewards and the crates' coins, less the rope's price";
    EXPECT_EQ(summary["deaths"], 0) << "the hero outlasts the camp's five raiders";
    EXPECT_EQ(Lines(trace, "OnDecreaseCollectorItem"), 20 + 2 + 25 + 6)
        << "the workshop's wood unit by unit, the rope's wood and coins, the sawmill's wood and stone";

    // Every built roster system served an event on the way or holds members at the end.
    for (const auto& [name, system] : summary["systems"].items()) {
        if (!system["built"].get<bool>() || SET_UP_ONLY.contains(name)) {
            continue;
        }
        int members = 0;
        for (const auto& [group, count] : system["groups"].items()) {
            members += count.get<int>();
        }
        EXPECT_TRUE(system["served"].get<int>() > 0 || members > 0) << name << " did nothing";
    }
    for (const std::string& field : ROUTE_FIELDS) {
        EXPECT_GT(summary["raises"][field].get<int>(), 0) << field;
    }

    // Another seed plays on: the bot steers from what it sees, not from a fixed script.
    TempDir third;
    const auto [otherTrace, otherSummary] = RunBot(third, "5", "120");
    EXPECT_NE(otherTrace.find(" autoplay:buy_rope\n"), std::string::npos);
}

TEST(AutoplayBot, ItsPlayIsPointerInputAloneAndReplaysAsAScript) {
    constexpr int FRAMES = 2700;
    TavriloTest::TestHost played;
    ASSERT_TRUE(played.IsOpen());
    Tavrilo::Host::AutoplayBot bot(Tavrilo::Host::HubRoute(), played->services());
    const Tavrilo::Host::InputRecorder recorder(played->pointer(), *played->services().time);
    played->runtime().SetHooks({[&bot] { bot.Deliver(); }});
    played->StartGame();
    // The bag's panel takes presses only while it shows.
    int bagShownFrames = 0;
    for (int frame = 0; frame < FRAMES; ++frame) {
        played.Frame();
        const auto* bag = played.ComponentNamed<Tavrilo::BagUIComponent>("bag");
        ASSERT_NE(bag, nullptr);
        bagShownFrames += bag->panelCanvasGroup->interactable ? 1 : 0;
    }
    EXPECT_GT(bot.StepIndex(), StepNamed("buy_rope")) << "past the rope's purchase by then";
    EXPECT_GT(bagShownFrames, 0) << "the tap on the bag button opened it";
    EXPECT_FALSE(played.ComponentNamed<Tavrilo::BagUIComponent>("bag")->panelCanvasGroup->interactable)
        << "the tap on its close button closed it";

    TempDir dir;
    const std::filesystem::path script = dir.Path() / "bot.json";
    std::ofstream(script) << Tavrilo::Host::InputScriptJson(recorder.Script());
    TavriloTest::TestHost replayed({.input = script});
    ASSERT_TRUE(replayed.IsOpen());
    replayed->StartGame();
    replayed.Frames(FRAMES);

    const auto& a = played.recorder.Raises();
    const auto& b = replayed.recorder.Raises();
    ASSERT_GT(a.size(), 1000u);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].field, b[i].field) << "raise " << i;
        ASSERT_EQ(a[i].frame, b[i].frame) << "raise " << i;
    }
}

// The autoplay bot on the hub from a fresh data folder, for twenty minutes of game time, all through the
// pointer alone: the grove's oaks and their wood, the workshop and the rope's first level at its card, the
// quarry's gate, rocks smashed, the sawmill paid and planks sawn at its hopper, the smithy and its
// gauntlets, a barrel thrown from its rack at the raider camp's totem, the totem and the nest, the rope post,
// the swing to the lookout for its chest and back, the bridge that loads the pine woods, a torch carried from
// its stand into the golem's fight and another thrown at a pine; the quest chain clears on the way (in the
// summary and in the stored document), every built roster system does its work, every bus field the game
// raises is raised, the same seed plays the same, and what it does is nothing but pointer input (its play
// recorded as an input script replays to the same raises).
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
#include "game/shell/Singleton.h"
#include "host/AutoplayBot.h"
#include "host/InputRecorder.h"
#include "tests/kit/TestHost.h"
#include "tests/platform/TempDir.h"

namespace {

// The first session's length the hub is paced for.
constexpr const char* SESSION_SECONDS = "1200";
// The seed of the checked run. Every field the checks expect comes of a step of the route (the golem's
// giant steps of the walk up to the waiting hero, the pebble caught and thrown back), so any seed would do.
constexpr const char* SEED = "1";

// The quest chain, in the order it clears.
const std::vector<std::string> CHAIN = {"q01_chop_trees", "q02_gather_wood", "q03_workshop",  "q04_rope",
                                        "q05_rocks",      "q06_sawmill",     "q07_planks",    "q08_smithy",
                                        "q09_gauntlets",  "q10_nest",        "q11_rope_post", "q12_chest",
                                        "q13_bridge",     "q14_golem"};

// Built systems that only register their entities: nothing in the game raises what they serve. The input
// broadcaster serves no bus field at all: it raises the pointer's presses (checked among the fields).
const std::set<std::string> SET_UP_ONLY = {"CloseAttackWeaponSystem", "CloseAttackWeaponSwapperSystem",
                                           "PlayerSkinSystem", "PlayerSkinSwapperSystem",
                                           "InputBroadcasterSystem"};

// Bus fields the route does not raise, by the reason.
const std::set<std::string> NOT_RAISED = {
    // Nothing in the game raises them: the sound settings, the touch device's switch and gestures, the
    // crowd instancing, the skin swap, the interface's post-processing, branches switched in the session,
    // the enemies' head aim.
    "onUpdateInstancingDeltaTime", "onPlayInstancingAnimation", "onChangeSoundFXVolume", "onChangeBGMVolume",
    "onChangeAmbientSoundVolume", "onEnableTounch", "onDoubleTouch", "onLongTouchBegin", "onOneTouchCanceled",
    "onOneTouchBegin", "onOneTouchMove", "onOneTouchStayed", "onOneTouchEnded", "OnSwapPlayerSkin",
    "OnPostProcessToInUIState", "OnPostProcessToInGameState", "OnActivateBranch", "OnDeactivateBranch",
    "OnSetEnemyHeadTargetConstraint",
    // Raised only by a weapon swap, which nothing asks for, and by a quest cleared from the debug console.
    "OnResetupCloseAttack", "OnApplyCloseAttackWeaponSwapper", "OnForceClearCurrentQuest"};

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

// The position of the route's step of that id.
std::size_t StepNamed(std::string_view id) {
    const auto route = Tavrilo::Host::HubRoute();
    return static_cast<std::size_t>(
        std::find_if(route.begin(), route.end(), [id](const auto& step) { return step.id == id; }) -
        route.begin());
}

// The frame of the trace line holding at.
long FrameAt(const std::string& trace, std::size_t at) {
    const std::size_t start = trace.rfind('\n', at);
    return std::stol(trace.substr(start == std::string::npos ? 0 : start + 1));
}

// The stored document's quest records in the data folder of a run.
nlohmann::json StoredQuests(const TempDir& dir) {
    TavriloTest::TestHost host({.dataDir = dir.Path() / "data"});
    const std::optional<std::string> stored = host->prefs().Get(Tavrilo::Singleton::SaveDataPath);
    return stored ? nlohmann::json::parse(*stored)["gameSaveData"]["questDatas"] : nlohmann::json();
}

// The trace lines that name the bus field.
long TraceLines(const std::string& trace, const std::string& field) {
    long lines = 0;
    for (std::size_t at = trace.find(" " + field + "\n"); at != std::string::npos;
         at = trace.find(" " + field + "\n", at + 1)) {
        ++lines;
    }
    return lines;
}

} // namespace

TEST(AutoplayBot, PlaysTheQuestChainThroughTheRouteTheSameWayForTheSameSeed) {
    TempDir first;
    TempDir second;
    const auto [trace, summaryText] = RunBot(first, SEED, SESSION_SECONDS);
    const auto [again, summaryAgain] = RunBot(second, SEED, SESSION_SECONDS);
    EXPECT_TRUE(trace == again) << "the same seed gives the same trace";
    EXPECT_EQ(summaryText, summaryAgain);

    // The steps begin in route order, and none is given up.
    std::size_t previous = 0;
    for (const Tavrilo::Host::RouteStep& step : Tavrilo::Host::HubRoute()) {
        const std::size_t at = trace.find(" autoplay:" + std::string(step.id) + "\n");
        ASSERT_NE(at, std::string::npos) << step.id << " began";
        EXPECT_LE(previous, at) << step.id;
        previous = at;
    }
    EXPECT_EQ(trace.find(":gave_up"), std::string::npos) << trace.substr(trace.find(":gave_up") - 40, 60);
    const std::size_t buy = trace.find(" autoplay:buy_rope\n");
    const std::size_t upgraded = trace.find(" OnAnalytics_Event_Upgraded\n");
    EXPECT_LT(buy, upgraded) << "the tap on the card's button bought the level";

    const nlohmann::json summary = nlohmann::json::parse(summaryText);
    EXPECT_EQ(summary["quests"], nlohmann::json(CHAIN));
    const nlohmann::json stored = StoredQuests(first);
    for (const std::string& quest : CHAIN) {
        const auto record = std::find_if(stored.begin(), stored.end(),
                                         [&quest](const nlohmann::json& r) { return r["id"] == quest; });
        ASSERT_NE(record, stored.end()) << quest;
        EXPECT_TRUE((*record)["isRewardApplied"].get<bool>()) << quest;
    }
    EXPECT_EQ(summary["buildings"], nlohmann::json({"hub.workshop", "hub.sawmill", "hub.smithy",
                                                    "hub.rope_post", "hub.bridge", "pine.shrine"}));
    EXPECT_EQ(summary["scenes"], nlohmann::json({"base", "hub", "pine_woods"}))
        << "the bridge loads the woods";
    EXPECT_EQ(summary["upgrades"]["upgrade.rope"], 3) << "the second and third levels bought for the golem";
    EXPECT_EQ(summary["upgrades"]["upgrade.gauntlets"], 1);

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
    // The summary counts the whole run's raises, across the reload after the death, as the trace lines do.
    for (const auto& [field, raises] : summary["raises"].items()) {
        EXPECT_EQ(raises.get<long>(), TraceLines(trace, field)) << field;
        EXPECT_EQ(raises.get<long>() > 0, !NOT_RAISED.contains(field)) << field;
    }

    // One death, on purpose, standing before the golem: the game-over screen, the reload, the message a
    // second after it; the golem falls in the fight after it.
    EXPECT_EQ(summary["deaths"], 1);
    const std::size_t stand = trace.find(" autoplay:stand_before_golem\n");
    const std::size_t gameOver = trace.find(" OnShowGameOverUI\n");
    const std::size_t reload = trace.find(" OnReloadGame\n");
    const std::size_t message = trace.find(" OnSpawnPopUpPanel_Message\n");
    EXPECT_LT(stand, gameOver);
    EXPECT_LT(gameOver, reload);
    ASSERT_LT(reload, message);
    const long delay = FrameAt(trace, message) - FrameAt(trace, reload);
    EXPECT_TRUE(delay >= 59 && delay <= 62) << delay << " frames: a second after the reload";
    EXPECT_EQ(trace.find(" OnShowGameOverUI\n", gameOver + 1), std::string::npos);
    EXPECT_LT(trace.find(" autoplay:fight_golem\n"), trace.find(" OnBuildBuildingCompletely\n", reload));

    // The barrel caught at its rack goes off in the camp before the nest falls; the torch caught at its
    // stand is still on the rope in the golem's fight and sets the golem or a pebble alight there.
    const std::size_t blast = trace.find(" OnExplode\n");
    EXPECT_LT(trace.find(" autoplay:throw_barrel\n"), blast);
    EXPECT_LT(blast, trace.find(" autoplay:destroy_nest\n"));
    const std::size_t fight = trace.find(" autoplay:fight_golem\n");
    EXPECT_LT(trace.find(" autoplay:catch_torch\n"), trace.rfind(" OnActivatePFXApplier\n", fight));
    EXPECT_LT(trace.find(" OnSpawnPFXOnTarget\n", fight), trace.find(" autoplay:arena_way_out\n"));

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

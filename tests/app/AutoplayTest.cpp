// The autoplay bot on the hub from a fresh data folder: it walks to the grove, fells oaks and gathers
// their wood, pays for the workshop, opens and closes the bag through the pointer alone, repeats itself with
// the same seed, and what it does is nothing but pointer input (its play recorded as an input script replays
// to the same raises).
#include <fstream>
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

// The route's opening steps are done by then, with time to spare.
constexpr const char* BOT_SECONDS = "75";

// The trace and the summary of `tavrilo run --headless --autoplay` in a fresh folder under dir.
std::pair<std::string, std::string> RunBot(const TempDir& dir, const std::string& seed) {
    const std::filesystem::path summaryFile = dir.Path() / "summary.json";
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(
        Tavrilo::App::RunCommandLine({"run", "--headless", "--autoplay", "--seconds", BOT_SECONDS, "--seed",
                                      seed, "--trace-events", "--data-dir", (dir.Path() / "data").string(),
                                      "--summary-json", summaryFile.string()},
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

} // namespace

TEST(AutoplayBot, FellsTheGroveAndGathersItsWoodTheSameWayForTheSameSeed) {
    TempDir first;
    TempDir second;
    const auto [trace, summaryText] = RunBot(first, "4");
    const auto [again, summaryAgain] = RunBot(second, "4");
    EXPECT_EQ(trace, again);
    EXPECT_EQ(summaryText, summaryAgain);

    // The steps begin in route order, the first as soon as the hero is there to steer.
    const std::size_t grove = trace.find(" autoplay:grove\n");
    const std::size_t fell = trace.find(" autoplay:fell_oaks\n");
    const std::size_t pay = trace.find(" autoplay:pay_workshop\n");
    const std::size_t built = trace.find(" OnBuildBuildingCompletely\n");
    const std::size_t bag = trace.find(" autoplay:open_bag\n");
    const std::size_t farm = trace.find(" autoplay:farm_grove\n");
    ASSERT_NE(grove, std::string::npos) << trace.substr(0, 2000);
    ASSERT_NE(fell, std::string::npos);
    ASSERT_NE(farm, std::string::npos) << "five oaks felled and thirty wood carried within the run";
    EXPECT_LT(grove, fell);
    EXPECT_LT(fell, pay);
    EXPECT_LT(pay, built) << "it stood in the workshop's pay zone until the price was paid";
    EXPECT_LT(built, bag);
    EXPECT_LT(bag, farm);
    // It played as a finger does: the pad, the swing, the pickups.
    EXPECT_GT(Lines(trace, "OnVirtualPadShowed"), 0);
    EXPECT_GT(Lines(trace, "OnStartSwinging"), 0);
    const nlohmann::json summary = nlohmann::json::parse(summaryText);
    const int wood = summary["carried"]["item.wood"].get<int>();
    EXPECT_GE(wood, 30);
    // Coins come only from the quests' rewards, one credit per cleared quest; everything else carried
    // was a pickup in sight (a stone by the way among them), one credit a unit, less the price.
    int picked = 0;
    for (const auto& [item, count] : summary["carried"].items()) {
        picked += item == "item.coin" ? 0 : count.get<int>();
    }
    const int rewards = static_cast<int>(summary["quests"].size());
    EXPECT_GT(rewards, 0) << "the first quests clear on the way";
    EXPECT_EQ(Lines(trace, "OnIncreaseCollectorItem") - rewards - Lines(trace, "OnDecreaseCollectorItem"),
              picked);
    EXPECT_EQ(Lines(trace, "OnDecreaseCollectorItem"), 20) << "the workshop's price";
    EXPECT_EQ(summary["buildings"], nlohmann::json({"hub.workshop"}));

    // Another seed plays on: the bot steers from what it sees, not from a fixed script.
    TempDir third;
    const auto [otherTrace, otherSummary] = RunBot(third, "5");
    EXPECT_NE(otherTrace.find(" autoplay:farm_grove\n"), std::string::npos);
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
    EXPECT_EQ(bot.StepIndex(), Tavrilo::Host::HubRoute().size() - 1) << "on the route's endless last step";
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

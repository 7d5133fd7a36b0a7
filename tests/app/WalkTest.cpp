// End to end: the scripted walk of tests/e2e/walk.json (press at the screen centre, drag 200 px right,
// hold 3 s, release) through the real input path of a headless run, and a second run after its save.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/GameHost.h"
#include "app/HeadlessRun.h"
#include "framework/event/GameEvent.h"
#include "game/player/PlayerComponent.h"
#include "game/player/PlayerDataComponent.h"
#include "game/player/PlayerTutorialComponent.h"
#include "game/shell/GameManager.h"
#include "tests/platform/TempDir.h"

namespace {

struct WalkRun {
    std::vector<std::string> trace;
    Platform::Vec3 playerEnd;
};

// Runs the walk headless for seconds and returns its trace (field names in order) and the player's end.
WalkRun Walk(const TempDir& dir, double seconds) {
    const char* root = std::getenv("TAVRILO_SOURCE_DIR");
    EXPECT_NE(root, nullptr) << "ctest sets TAVRILO_SOURCE_DIR";
    Tavrilo::App::RunOptions options;
    options.headless = true;
    options.seconds = seconds;
    options.dataDir = dir.Path();
    options.inputFile = std::string(root != nullptr ? root : ".") + "/tests/e2e/walk.json";
    options.traceEvents = true;
    options.summaryJson = dir.Path() / "summary.json";
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(Tavrilo::App::RunHeadless(options, out, err), 0) << err.str();

    WalkRun run;
    std::istringstream lines(out.str());
    std::string frame;
    std::string field;
    while (lines >> frame >> field) {
        run.trace.push_back(field);
    }
    std::ifstream summaryFile(options.summaryJson);
    const nlohmann::json summary = nlohmann::json::parse(summaryFile);
    const auto& p = summary["player"]["position"];
    run.playerEnd = {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
    return run;
}

std::size_t FirstIndexOf(const std::vector<std::string>& trace, const std::string& field) {
    for (std::size_t i = 0; i < trace.size(); ++i) {
        if (trace[i] == field) {
            return i;
        }
    }
    ADD_FAILURE() << field << " is not in the trace";
    return trace.size();
}

} // namespace

TEST(Walk, TheScriptedDragWalksAlongTheCameraAngleAndBrakesOnRelease) {
    TempDir dir;
    const WalkRun run = Walk(dir, 12.0);

    // The pad raises before the movement it causes; the stop is raised from inside the pad's hide.
    const std::vector<std::string> order = {"OnVirtualPadShowed", "OnStartMoving", "OnMove",
                                            "OnVirtualPadHidden", "OnStopMoving"};
    for (std::size_t i = 1; i < order.size(); ++i) {
        EXPECT_LT(FirstIndexOf(run.trace, order[i - 1]), FirstIndexOf(run.trace, order[i]))
            << order[i - 1] << " before " << order[i];
    }

    // Dragging right on a camera turned by 45 degrees walks along world (1, 0, 1) / sqrt 2.
    const Platform::Vec3 end = run.playerEnd;
    const float distance = std::hypot(end.x, end.z);
    EXPECT_GT(distance, 25.0f) << "three seconds at about 11 units per second";
    EXPECT_NEAR(end.x / distance, 0.70710678f, 1e-3f);
    EXPECT_NEAR(end.z / distance, 0.70710678f, 1e-3f);
    EXPECT_NEAR(end.y, 0.0f, 0.01f);

    // Released at 3.7 s: the player has come to rest long before the end of the run.
    TempDir shortDir;
    const WalkRun justAfter = Walk(shortDir, 4.7);
    EXPECT_LT(std::hypot(end.x - justAfter.playerEnd.x, end.z - justAfter.playerEnd.z), 0.05f);
}

TEST(Walk, ASecondRunAfterTheSaveStartsWithTheHintOffAndThePlayTimeCarriedOver) {
    TempDir dir;
    Walk(dir, 12.0);

    Tavrilo::App::GameHostOptions options;
    options.dataDir = dir.Path();
    options.echoLog = false;
    std::unique_ptr<Tavrilo::App::GameHost> host = Tavrilo::App::GameHost::Open(options).host;
    ASSERT_TRUE(host);
    host->StartGame();
    host->RunFrame(1.0f / 60.0f);
    auto* manager = host->scenes().FindObjectOfType<Tavrilo::GameManager>();
    ASSERT_NE(manager, nullptr);
    Kelbrin::GameEvent& bus = manager->GetMasterSystem()->GetGameEvent();
    Tavrilo::PlayerComponent* player = bus.GetPlayer.Raise();
    ASSERT_NE(player, nullptr);
    const auto* tutorial = player->owner->GetComponent<Tavrilo::PlayerTutorialComponent>();
    ASSERT_TRUE(tutorial->swipeToMoveCanvas);
    EXPECT_FALSE(tutorial->swipeToMoveCanvas->GetSceneObject().ActiveSelf()) << "the hint is off at start";
    Tavrilo::PlayerDataComponent* data = bus.GetPlayerData.Raise();
    ASSERT_NE(data, nullptr);
    EXPECT_GE(data->playTime, 10.0f) << "the autosave at 10 s stored the whole seconds played";
}

// End to end: the scripted swing of tests/e2e/swing.json (press, drag up towards the rock ahead of the
// start, slide the finger back and rest it there trembling, release) through the real input path of a
// headless run.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HeadlessTrace.h"
#include "framework/event/GameEvent.h"
#include "game/player/PlayerComponent.h"
#include "game/shell/GameManager.h"
#include "game/swing/SwingComponent.h"
#include "tests/kit/TestHost.h"
#include "tests/platform/TempDir.h"

namespace {

constexpr float FRAME_TIME = 1.0f / 60.0f;

using SwingState = Tavrilo::SwingComponent::SwingState;

constexpr const char* SWING_SCRIPT = "tests/e2e/swing.json";

std::vector<TavriloTest::TraceLine> RunSwing(const TempDir& dir) {
    return TavriloTest::RunTraced(SWING_SCRIPT, 7.0, dir.Path());
}

using TavriloTest::FramesOf;

} // namespace

TEST(SwingRun, TheHeldPadSwingsAtTheRockItWalksUpToAndTheReleaseStopsTheSwing) {
    TempDir dir;
    const std::vector<TavriloTest::TraceLine> trace = RunSwing(dir);

    const std::vector<long> starts = FramesOf(trace, "OnStartSwinging");
    const std::vector<long> damages = FramesOf(trace, "OnCheckImmunityThenApplyDamage");
    const std::vector<long> pushes = FramesOf(trace, "OnApplyForceToHealth");
    const std::vector<long> stops = FramesOf(trace, "OnStopSwinging");
    ASSERT_FALSE(starts.empty());
    ASSERT_FALSE(damages.empty()) << "the rope met the rock";
    ASSERT_EQ(stops.size(), 1u);

    // The pad asks for a swing from the first touch on, while the rock is still out of reach: the first
    // hit comes only after the walk has brought it inside the swing area.
    const long walkFrames = damages.front() - starts.front();
    EXPECT_GT(walkFrames, 10) << "the first requests find nothing to swing at";
    // Every hit pushes the target too, in the same frame.
    EXPECT_EQ(pushes, damages);
    // The rope keeps striking while the finger is down: about one pass a second.
    EXPECT_GE(std::count_if(damages.begin(), damages.end(), [&](long f) { return f < stops.front(); }), 2);
    // The release stops the swing once, after the last request.
    EXPECT_GT(stops.front(), starts.back());
}

TEST(SwingRun, TheSwingStartsAtTheFirstRequestAfterTheRockEntersTheSwingArea) {
    TavriloTest::TestHost host({.input = SWING_SCRIPT});
    ASSERT_TRUE(host.IsOpen());
    host->StartGame();
    host.Frame(FRAME_TIME);
    Kelbrin::GameEvent& bus = host.Bus();
    Tavrilo::SwingComponent& swing = *bus.GetPlayer.Raise()->owner->GetComponent<Tavrilo::SwingComponent>();

    // Per start request: whether the rock was inside the area then, and whether the swing runs after it.
    struct Request {
        bool rockInside = false;
        bool swinging = false;
    };
    std::vector<Request> requests;
    bus.OnStartSwinging.Attach([&](Tavrilo::SwingComponent&) {
        requests.push_back({!swing.entitiesInsideSwingArea.empty(), false});
    });
    std::vector<SwingState> afterStop;
    bus.OnStopSwinging.Attach(
        [&](Tavrilo::SwingComponent&) { afterStop.push_back(swing.currentSwingState); });
    for (int frame = 1; frame < 7 * 60; ++frame) {
        const std::size_t before = requests.size();
        host->RunFrame(FRAME_TIME);
        for (std::size_t i = before; i < requests.size(); ++i) {
            requests[i].swinging = swing.currentSwingState == SwingState::Swinging;
        }
    }

    ASSERT_FALSE(requests.empty());
    EXPECT_FALSE(requests.front().rockInside) << "the first touch is far from the rock";
    const auto firstInside =
        std::find_if(requests.begin(), requests.end(), [](const Request& r) { return r.rockInside; });
    ASSERT_NE(firstInside, requests.end()) << "the walk brought the rock inside the swing area";
    for (auto r = requests.begin(); r != firstInside; ++r) {
        EXPECT_FALSE(r->swinging) << "no swing before the rock is inside, request " << r - requests.begin();
    }
    EXPECT_TRUE(firstInside->swinging);
    ASSERT_EQ(afterStop.size(), 1u);
    EXPECT_EQ(afterStop.front(), SwingState::Releasing);
}

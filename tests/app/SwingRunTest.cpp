// End to end: the scripted swing of tests/e2e/swing.json (press, drag up towards the rock ahead of the
// start, slide the finger back and rest it there trembling, release; then press again at once and walk
// away from the rock) through the real input path of a headless run.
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
// The script's length: the walk away ends at 6.8 s.
constexpr double SCRIPT_SECONDS = 7.5;

std::vector<TavriloTest::TraceLine> RunSwing(const TempDir& dir) {
    return TavriloTest::RunTraced(SWING_SCRIPT, SCRIPT_SECONDS, dir.Path());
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
    // The release stops the swing; the second lift, after the walk away, finds no swing to stop.
    ASSERT_EQ(stops.size(), 2u);

    // The pad asks for a swing from the first touch on, while the rock is still out of reach: the first
    // hit comes only after the walk has brought it inside the swing area.
    const long walkFrames = damages.front() - starts.front();
    EXPECT_GT(walkFrames, 10) << "the first requests find nothing to swing at";
    // Every hit pushes the target too, in the same frame.
    EXPECT_EQ(pushes, damages);
    // The rope keeps striking while the finger is down: about one pass a second.
    EXPECT_GE(std::count_if(damages.begin(), damages.end(), [&](long f) { return f < stops.front(); }), 2);
    // The release comes after the last request of the held pad.
    EXPECT_GT(stops.front(),
              *std::find_if(starts.rbegin(), starts.rend(), [&](long f) { return f < stops.front(); }));
}

// The release motion answers the stop: the swung object is let go at the release moment, the motion ends
// and the swing comes back to rest with its rope off, so walking away afterwards hits nothing.
TEST(SwingRun, TheReleaseMotionFinishesAndTheRopeHitsNothingWhileWalkingAway) {
    TavriloTest::TestHost host({.input = SWING_SCRIPT});
    ASSERT_TRUE(host.IsOpen());
    host->StartGame();
    host.Frame(FRAME_TIME);
    Tavrilo::SwingComponent& swing =
        *host.Bus().GetPlayer.Raise()->owner->GetComponent<Tavrilo::SwingComponent>();
    const int frames = static_cast<int>(SCRIPT_SECONDS * 60.0);
    const Platform::SceneObject& hero = *swing.owner->gameObject;
    std::vector<SwingState> states;
    Platform::Vec3 atRelease;
    for (int frame = 1; frame < frames; ++frame) {
        host.Frame(FRAME_TIME);
        states.push_back(swing.currentSwingState);
        if (host.recorder.Count("OnReleaseFromSwingGrab") == 0) {
            atRelease = hero.Position();
        }
    }

    const TavriloTest::BusRecorder& trace = host.recorder;
    const std::vector<std::int64_t> stops = trace.FramesOf("OnStopSwinging");
    const std::vector<std::int64_t> releases = trace.FramesOf("OnReleaseFromSwingGrab");
    ASSERT_FALSE(stops.empty());
    EXPECT_EQ(trace.FramesOf("OnStopSwingThrow"), std::vector<std::int64_t>{stops.front()});
    ASSERT_EQ(releases.size(), 1u) << "the release moment passes once";
    // The object leaves in the first frame of the motion past its 0.0833 s release timing.
    EXPECT_NEAR(static_cast<float>(releases.front() - stops.front() + 1) * FRAME_TIME, 0.0833f, FRAME_TIME);
    EXPECT_TRUE(trace.Saw(
        {"OnStopSwinging", "OnStopSwingThrow", "OnPlaySwingThrowMotion", "OnReleaseFromSwingGrab"}));

    // The motion lasts its 0.35 s hold, then the swing rests: the weight drawn back, the rope off.
    const std::vector<std::int64_t> motion = trace.FramesOf("OnPlaySwingThrowMotion");
    ASSERT_FALSE(motion.empty());
    EXPECT_NEAR(static_cast<float>(motion.back() - motion.front() + 1) * FRAME_TIME, 0.35f, FRAME_TIME);
    EXPECT_EQ(states.back(), SwingState::None);
    EXPECT_FLOAT_EQ(swing.currentSwingAccelerationCurveTime, 0.0f);
    EXPECT_FALSE(swing.ropeColliderProxy->Collider()->IsEnabled());
    EXPECT_FALSE(swing.ropeColliderProxyOnCharacter->Collider()->IsEnabled());

    // The second press comes inside the start cool-down and walks the hero away from the rock: no hit
    // after the release moment, and the hero went.
    const std::vector<std::int64_t> hits = trace.FramesOf("OnCheckImmunityThenApplyDamage");
    EXPECT_TRUE(std::none_of(hits.begin(), hits.end(), [&](std::int64_t f) { return f > releases.front(); }));
    EXPECT_EQ(trace.Count("OnVirtualPadShowed"), 2);
    EXPECT_GT(Platform::Vec3::Distance(hero.Position(), atRelease), 5.0f) << "the hero walked away";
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
    for (int frame = 1; frame < static_cast<int>(SCRIPT_SECONDS * 60.0); ++frame) {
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
    ASSERT_EQ(afterStop.size(), 2u);
    EXPECT_EQ(afterStop.front(), SwingState::Releasing);
    EXPECT_EQ(afterStop.back(), SwingState::None) << "nothing swings after the walk away";
}

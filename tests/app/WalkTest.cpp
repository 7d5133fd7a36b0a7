// End to end: the scripted walk of tests/e2e/walk.json (press at the screen centre, drag 200 px right,
// hold 3 s, release) through the real input path of a headless run, and a second run after its save.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/HeadlessRun.h"
#include "framework/event/GameEvent.h"
#include "game/player/PlayerComponent.h"
#include "game/player/PlayerDataComponent.h"
#include "game/player/PlayerTutorialComponent.h"
#include "game/player/VirtualPadComponent.h"
#include "game/shell/GameManager.h"
#include "platform/math/Quat.h"
#include "platform/render/ParticleEffect.h"
#include "tests/kit/TestHost.h"
#include "tests/platform/TempDir.h"

namespace {

// Relative to the repository root: Walk resolves it through RepositoryPath, while the last test
// hands it to TestHost as it stands.
constexpr const char* WALK_SCRIPT = "tests/e2e/walk.json";

// The first descendant of object named name, or null.
Platform::SceneObject* Find(Platform::SceneObject& object, std::string_view name) {
    // Depth first: a child's own name is tested, then its whole subtree, before the next sibling
    // is looked at. The object passed in is not tested itself.
    for (int i = 0; i < object.ChildCount(); ++i) {
        Platform::SceneObject& child = *object.Child(i);
        if (child.name == name) {
            return &child;
        }
        if (Platform::SceneObject* found = Find(child, name)) {
            return found;
        }
    }
    return nullptr;
}

struct WalkRun {
    std::vector<std::string> trace;
    Platform::Vec3 playerEnd;
};

// Runs the walk headless for seconds and returns its trace (field names in order) and the player's end.
WalkRun Walk(const TempDir& dir, double seconds) {
    Tavrilo::App::RunOptions options;
    options.seconds = seconds;
    options.dataDir = dir.Path();
    options.inputFile = TavriloTest::RepositoryPath(WALK_SCRIPT);
    options.traceEvents = true;
    options.summaryJson = dir.Path() / "summary.json";
    std::ostringstream out;
    std::ostringstream err;
    // EXPECT is used because the ASSERT macros need a function that returns void. After a nonzero
    // result the function therefore still goes on to read the summary.
    EXPECT_EQ(Tavrilo::App::RunHeadless(options, out, err), 0) << err.str();

    WalkRun run;
    std::istringstream lines(out.str());
    std::string frame;
    std::string field;
    // Each pass takes two words, the frame and the field, and keeps the second. A line with a
    // third word would put every later pair out of step.
    while (lines >> frame >> field) {
        run.trace.push_back(field);
    }
    std::ifstream summaryFile(options.summaryJson);
    const nlohmann::json summary = nlohmann::json::parse(summaryFile);
    const auto& p = summary["player"]["position"];
    run.playerEnd = {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
    return run;
}

// A missing field fails the test here and yields the trace's size, one past the last index.
// Without that failure a missing later event would pass the order check: in a trace of 50 entries
// it gets 50, which is greater than any real index.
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
    // Compares neighbours by their first occurrence, so later repeats of an event play no part.
    for (std::size_t i = 1; i < order.size(); ++i) {
        EXPECT_LT(FirstIndexOf(run.trace, order[i - 1]), FirstIndexOf(run.trace, order[i]))
            << order[i - 1] << " before " << order[i];
    }

    // Dragging right on a camera turned by 45 degrees walks along world (1, 0, 1) / sqrt 2.
    const Platform::Vec3 end = run.playerEnd;
    // Height is left out, so this is the length walked on the ground and the divisor for the
    // direction below.
    const float distance = std::hypot(end.x, end.z);
    EXPECT_GT(distance, 25.0f) << "three seconds at about 11 units per second";
    // Dividing by the distance leaves only the direction, whatever the speed: an end at (20, 0,
    // 20) is 28.28 away and gives 0.7071 for both x and z. Walking the opposite way gives -0.7071
    // and fails.
    EXPECT_NEAR(end.x / distance, 0.70710678f, 1e-3f);
    EXPECT_NEAR(end.z / distance, 0.70710678f, 1e-3f);
    EXPECT_NEAR(end.y, 0.0f, 0.01f);

    // Released at 3.7 s: the player has come to rest long before the end of the run.
    TempDir shortDir;
    // A directory of its own keeps this run from starting on the first run's save. It ends one
    // second after the release, and the longer run may end at most 0.05 units from there.
    const WalkRun justAfter = Walk(shortDir, 4.7);
    EXPECT_LT(std::hypot(end.x - justAfter.playerEnd.x, end.z - justAfter.playerEnd.z), 0.05f);
}

TEST(Walk, ASecondRunAfterTheSaveStartsWithTheHintOffAndThePlayTimeCarriedOver) {
    TempDir dir;
    // The returned trace is not needed. The run is made for the save it leaves in dir, and at 12 s
    // it is long enough to pass the autosave at 10 s.
    Walk(dir, 12.0);

    TavriloTest::TestHost host({.dataDir = dir.Path()});
    ASSERT_TRUE(host.IsOpen());
    host->StartGame();
    host.Frame();
    ASSERT_NE(host.Manager(), nullptr);
    Kelbrin::GameEvent& bus = host.Bus();
    Tavrilo::PlayerComponent* player = bus.GetPlayer.Raise();
    ASSERT_NE(player, nullptr);
    const auto* tutorial = player->owner->GetComponent<Tavrilo::PlayerTutorialComponent>();
    ASSERT_TRUE(tutorial->swipeToMoveCanvas);
    EXPECT_FALSE(tutorial->swipeToMoveCanvas->GetSceneObject().ActiveSelf()) << "the hint is off at start";
    Tavrilo::PlayerDataComponent* data = bus.GetPlayerData.Raise();
    ASSERT_NE(data, nullptr);
    // This host has run a single frame, so ten seconds of play time have to come from the save.
    EXPECT_GE(data->playTime, 10.0f) << "the autosave at 10 s stored the whole seconds played";
}

TEST(Walk, WhileTheFingerIsDownThePadIsOutAndTheHeroRunsWithFootfalls) {
    TavriloTest::TestHost host({.input = WALK_SCRIPT});
    ASSERT_TRUE(host.IsOpen());
    host->StartGame();
    // The checks need the finger still down, here and through the 40 frames below. At 60 frames a
    // second that would be 2 s now and 2.67 s at the end, before the release at 3.7 s.
    host.Frames(120);

    Kelbrin::GameEvent& bus = host.Bus();
    Platform::SceneObject& player = *bus.GetPlayer.Raise()->owner->gameObject;
    const auto pads = host->scenes().FindObjectsOfType<Kelbrin::EntityComponent>();
    bool padOut = false;
    for (Kelbrin::EntityComponent* holder : pads) {
        Tavrilo::VirtualPadComponent* pad = nullptr;
        if (holder->TryGetComponentRaw(pad)) {
            // The flag and the panel have to agree. If no holder carries a pad, padOut stays false
            // and the test fails.
            padOut = pad->isShowing && pad->panel->GetSceneObject().ActiveSelf();
        }
    }
    EXPECT_TRUE(padOut) << "the pad is under the held finger";
    const Platform::ParticleEffect& dustR = *Find(player, "dust_r")->GetBehaviour<Platform::ParticleEffect>();
    const Platform::ParticleEffect& dustL = *Find(player, "dust_l")->GetBehaviour<Platform::ParticleEffect>();
    bool dustRShown = false;
    bool dustLShown = false;
    float legSwing = 0.0f;
    for (int frame = 0; frame < 40; ++frame) {
        host.Frame();
        // Latched over the frames, because the two effects need not be alive in the same frame or
        // in the last one.
        dustRShown = dustRShown || dustR.IsAlive();
        dustLShown = dustLShown || dustL.IsAlive();
        // Keeps the largest turn away from the identity rotation. A swinging leg also passes
        // through small angles, so one sample could miss the swing.
        legSwing = std::max(legSwing, Platform::Quat::Angle(Find(player, "leg_r")->LocalRotation(),
                                                            Platform::Quat::Identity()));
    }
    EXPECT_TRUE(dustRShown) << "the run's footfalls play the step effects";
    EXPECT_TRUE(dustLShown);
    EXPECT_GT(legSwing, 20.0f) << "the legs swing while running";
}

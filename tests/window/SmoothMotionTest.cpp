// Smooth motion in the window: at 60 frames a second on 0.02 s physics steps every sixth frame runs no
// step, so a hero drawn where the physics left it would stand still for that frame. Drawn between its
// last two step poses, the walking hero (and the camera following it) moves on every frame. Skips when no
// window can be opened.
#include <algorithm>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "framework/event/GameEvent.h"
#include "game/player/PlayerComponent.h"
#include "game/shell/GameManager.h"
#include "host/GameHost.h"
#include "host/InputScript.h"
#include "host/ScriptedPointer.h"
#include "platform/render/PoseInterpolation.h"
#include "tests/kit/TestHost.h"
#include "tests/platform/TempDir.h"

namespace {

constexpr float FRAME_TIME = 1.0f / 60.0f;
// The walk is steady by then: pressed at 0.5 s, dragged at 0.6 s, held until 3.7 s.
constexpr int WARM_UP_FRAMES = 90;
constexpr int WATCHED_FRAMES = 30;

struct SmoothMotion : WindowFixture {
    TempDir dir;
};

struct Sample {
    Platform::Vec3 hero;
    Platform::Vec3 drawnHero;
    Platform::Vec3 drawnCamera;
};

// How far each sample moved on from the one before, along the whole run's direction.
std::vector<float> Advances(const std::vector<Sample>& samples, Platform::Vec3 Sample::*at) {
    const Platform::Vec3 along = (samples.back().*at - samples.front().*at).Normalized();
    std::vector<float> advances;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        advances.push_back(Platform::Vec3::Dot(samples[i].*at - samples[i - 1].*at, along));
    }
    return advances;
}

} // namespace

TEST_F(SmoothMotion, TheWalkingHeroAndTheCameraAreDrawnFurtherOnEveryFrame) {
    TavriloTest::TestHost opened({.dataDir = dir.Path()});
    ASSERT_TRUE(opened.IsOpen());
    Tavrilo::Host::GameHost* host = opened.operator->();
    const Platform::Screen& screen = window->GetScreen();
    const std::string file = (dir.Path() / "walk.json").string();
    std::ofstream(file) << "[{\"t\": 0.5, \"type\": \"press\", \"x\": " << screen.width / 2
                        << ", \"y\": " << screen.height / 2 << "}, {\"t\": 0.6, \"type\": \"move\", \"x\": "
                        << screen.width / 2 + screen.width / 3 << ", \"y\": " << screen.height / 2
                        << "}, {\"t\": 3.7, \"type\": \"release\"}]";
    Tavrilo::Host::InputScriptResult script = Tavrilo::Host::LoadInputScript(file);
    ASSERT_TRUE(script.ok()) << script.error;
    host->SetScreen(screen);
    Tavrilo::Host::ScriptedPointer pointer(std::move(script.script), host->pointer());
    host->runtime().SetHooks({[&] { pointer.Deliver(host->services().time->FrameClock()); }});
    host->StartGame();

    std::vector<Sample> samples;
    for (int frame = 1; frame <= WARM_UP_FRAMES + WATCHED_FRAMES; ++frame) {
        host->RunFrame(FRAME_TIME);
        renderer->RenderFrame(host->scenes());
        if (frame <= WARM_UP_FRAMES) {
            continue;
        }
        Kelbrin::GameEvent& bus =
            host->scenes().FindObjectOfType<Tavrilo::GameManager>()->GetMasterSystem()->GetGameEvent();
        const Platform::SceneObject& hero = *bus.GetPlayer.Raise()->owner->gameObject;
        const Platform::PoseInterpolation& poses = *host->services().poses;
        samples.push_back({hero.Position(), poses.Drawn(hero).position,
                           poses.Drawn(Platform::Camera::Main(host->scenes())->GetSceneObject()).position});
    }
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(WATCHED_FRAMES));

    // Where the physics left the hero, it stands still in the frames without a step.
    const std::vector<float> stepped = Advances(samples, &Sample::hero);
    EXPECT_GE(std::count(stepped.begin(), stepped.end(), 0.0f), 4);
    // Drawn, it and the camera move on in every frame, by about the same distance.
    for (Platform::Vec3 Sample::*drawn : {&Sample::drawnHero, &Sample::drawnCamera}) {
        const std::vector<float> advances = Advances(samples, drawn);
        const float mean =
            std::accumulate(advances.begin(), advances.end(), 0.0f) / static_cast<float>(advances.size());
        EXPECT_GT(mean, 0.01f) << "the hero walks";
        for (std::size_t i = 0; i < advances.size(); ++i) {
            EXPECT_GT(advances[i], 0.5f * mean) << "frame " << WARM_UP_FRAMES + 2 + static_cast<int>(i);
            EXPECT_LT(advances[i], 1.5f * mean) << "frame " << WARM_UP_FRAMES + 2 + static_cast<int>(i);
        }
    }
    host->runtime().SetHooks({});
    host->runtime().Quit();
}

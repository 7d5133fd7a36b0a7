// The swing's look in the game itself: the scripted swing of tests/e2e/swing.json drawn in a hidden window,
// with the rope, the trail and the weight read back where they stand on the screen. Skips when no window
// can be opened.
#include "WindowFixture.h"
#include "framework/event/GameEvent.h"
#include "game/player/PlayerComponent.h"
#include "game/swing/SwingComponent.h"
#include "platform/render/RopeView.h"
#include "tests/kit/TestHost.h"

namespace {

struct SwingLook : WindowFixture {
    // Plays the host's input script for frames frames on the window's screen and reads the last one back.
    Tavrilo::SwingComponent& PlaySwing(TavriloTest::TestHost& game, int frames) {
        Tavrilo::Host::GameHost& host = game.host();
        host.SetScreen(window->GetScreen());
        host.StartGame();
        for (int frame = 0; frame < frames; ++frame) {
            host.RunFrame(1.0f / 60.0f);
        }
        renderer->RenderFrame(host.scenes());
        pixels = renderer->ReadPixels(width, height);
        return *game.Bus().GetPlayer.Raise()->owner->GetComponent<Tavrilo::SwingComponent>();
    }
    Rgb OnScreen(const TavriloTest::TestHost& host, Platform::Vec3 world) const {
        const Platform::Vec3 s = Platform::Camera::Main(host->scenes())->WorldToScreenPoint(world);
        return At(s.x, s.y);
    }
};

TEST_F(SwingLook, TheRopeTheWeightAndItsTrailShowWhileTheHeroSwingsAtTheRock) {
    TavriloTest::TestHost host({.input = "tests/e2e/swing.json"});
    ASSERT_TRUE(host.IsOpen());
    // 2.5 s: the hero stands at the rock and the rope is fully out.
    Tavrilo::SwingComponent& swing = PlaySwing(host, 150);
    ASSERT_EQ(swing.currentSwingState, Tavrilo::SwingComponent::SwingState::Swinging);
    const Rgb grass = OnScreen(host, swing.owner->gameObject->Position() + Platform::Vec3{0.0f, 0.0f, -6.0f});

    // The tan rope halfway between the hand and the weight: red above green, unlike the grass.
    const auto* rope = host->scenes().FindObjectOfType<Platform::RopeView>();
    const std::vector<Platform::Vec3> points = rope->Points();
    const Rgb middle = OnScreen(host, points[points.size() / 2]);
    EXPECT_GT(middle.r, middle.g) << "rope";
    EXPECT_LT(grass.r, grass.g) << "grass";

    // The white-to-cyan trail a little behind the weight: far bluer than the grass.
    const std::vector<Platform::TrailView::Point>& trail = swing.currentSwingModel->trailRenderer->Points();
    ASSERT_GT(trail.size(), 4u);
    const Rgb behind = OnScreen(host, trail[3].position);
    EXPECT_GT(behind.b, grass.b + 0.3f) << "trail";

    // The dark weight itself.
    const Rgb weight = OnScreen(host, swing.currentSwingModel->GetSceneObject().Position());
    EXPECT_LT(weight.Luminance(), grass.Luminance() * 0.7f) << "weight";
    host->runtime().Quit();
}

} // namespace

// The loading screen in the game's window: it covers the first frame (the hub is loaded a frame after the
// start, so without it the hero would stand in an empty sky), shows the build's version label, and is gone
// once its fade is over. Skips when no window can be opened.
#include <cmath>

#include "EconomyLook.h"
#include "game/shell/GameVersionInfo.h"
#include "game/shell/LoadingScreen.h"

namespace {

struct LoadingLook : TavriloTest::EconomyLook {
    // The game just started: its first frame is drawn by the case.
    void SetUp() override { Open({}, nullptr, 0); }
};

bool IsLoadingGreen(const Rgb& c) {
    return std::abs(c.r - 0.16f) < 0.05f && std::abs(c.g - 0.3f) < 0.05f && std::abs(c.b - 0.2f) < 0.05f;
}

} // namespace

TEST_F(LoadingLook, TheFirstFrameIsCoveredAndTheHubShowsOnceTheFadeIsOver) {
    game->Frames(1);
    Draw("loading_frame_1");
    const Platform::Vec2 size = window->GetScreen().Size();
    const Platform::Rect whole{{0.0f, 0.0f}, size};
    EXPECT_GT(PixelsIn(whole, IsLoadingGreen), width * height * 9 / 10)
        << "the loading screen covers the frame";
    auto* screen = (*game)->scenes().FindObjectOfType<Tavrilo::LoadingScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->versionText.Get(), nullptr);
    EXPECT_EQ(screen->versionText->GetText(), screen->gameVersionInfo->VersionDisplayName());
    const Platform::Rect version = BoundsOf(screen->versionText->GetSceneObject());
    EXPECT_GT(PixelsIn(version, [](const Rgb& c) { return c.Luminance() > 0.6f; }), 50)
        << "the version label";

    Seconds(1.0f);
    Draw("loading_gone");
    EXPECT_FALSE(screen->GetSceneObject().ActiveSelf());
    EXPECT_LT(PixelsIn(whole, IsLoadingGreen), width * height / 20) << "the hub shows";
}

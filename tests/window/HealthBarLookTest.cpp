// The health bar's look in the game itself: the scripted fight of tests/e2e/fell-oak.json drawn in a hidden
// window, read back just after a hit (the bar over the oak, partly emptied, its trailing fill still behind
// the fill) and during the K.O. after the oak fell. Skips when no window can be opened.
#include <string>

#include "WindowFixture.h"
#include "framework/ecs/EntityComponent.h"
#include "game/combat/HealthComponent.h"
#include "game/presentation/HealthBarComponent.h"
#include "tests/kit/TestHost.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

struct HealthBarLook : WindowFixture {
    // The bar's colours as the template authors them, told apart by their channels.
    static bool IsFill(Rgb c) { return c.r > 0.6f && c.g < 0.35f && c.b < 0.35f; }
    static bool IsTrail(Rgb c) { return c.r > 0.7f && c.g > 0.7f && c.b > 0.6f; }
    static bool IsFrame(Rgb c) { return c.Luminance() < 0.25f; }
    static bool IsKOSign(Rgb c) { return c.r > 0.8f && c.g > 0.55f && c.b < 0.35f; }

    Rgb OnScreen(const TavriloTest::TestHost& host, Platform::Vec3 world) const {
        const Platform::Vec3 s = Platform::Camera::Main(host->scenes())->WorldToScreenPoint(world);
        return At(s.x, s.y);
    }
    void RenderAndReadGame(TavriloTest::TestHost& host) {
        renderer->RenderFrame(host->scenes());
        pixels = renderer->ReadPixels(width, height);
    }
    // Runs frames until field has been raised count times (at most seconds of frames); false if it was not.
    static bool RunUntil(TavriloTest::TestHost& host, const char* field, int count, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / FRAME) && host.recorder.Count(field) < count;
             ++frame) {
            host.Frame(FRAME);
        }
        return host.recorder.Count(field) >= count;
    }
    static Tavrilo::HealthComponent* Oak(TavriloTest::TestHost& host) {
        for (Kelbrin::EntityComponent* holder :
             host->scenes().FindObjectsOfType<Kelbrin::EntityComponent>()) {
            Tavrilo::HealthComponent* health = nullptr;
            if (holder->GetSceneObject().name == "Oak_02" && holder->TryGetComponentRaw(health)) {
                return health;
            }
        }
        return nullptr;
    }
};

TEST_F(HealthBarLook, MidFightTheBarOverTheOakIsPartlyEmptiedWithItsTrailAndAtTheDeathTheKOSignShows) {
    TavriloTest::TestHost host({.input = "tests/e2e/fell-oak.json"});
    ASSERT_TRUE(host.IsOpen());
    host->SetScreen(window->GetScreen());
    host->StartGame();

    // Two frames after the second hit (the rope's and the close attack's together): about half the health
    // left, the trailing fill just starting to follow.
    ASSERT_TRUE(RunUntil(host, "OnUpdateHealthBar", 2, 10.0f));
    host.Frames(2, FRAME);
    Tavrilo::HealthComponent* oak = Oak(host);
    ASSERT_NE(oak, nullptr);
    Tavrilo::HealthBarComponent* bar = oak->healthBar.Get();
    ASSERT_NE(bar, nullptr);
    RenderAndReadGame(host);
    const Platform::Vec3 barPosition = bar->owner->gameObject->Position();
    EXPECT_GT(barPosition.y, oak->owner->gameObject->Position().y + 3.5f) << "over the oak";

    // Along the bar from its full end to its empty end: fill, then the trail, then the bare frame.
    const Platform::SceneObject& parent = *bar->fillParent.Get();
    const float halfWidth = bar->fillBar->SpriteSize().x * 0.5f;
    std::string seen;
    for (int i = 1; i < 40; ++i) {
        const float x = -halfWidth + 2.0f * halfWidth * static_cast<float>(i) / 40.0f;
        const Rgb c = OnScreen(host, parent.TransformPoint({x, 0.0f, 0.0f}));
        const char kind = IsFill(c) ? 'F' : IsTrail(c) ? 'T' : IsFrame(c) ? '-' : '?';
        if (seen.empty() || seen.back() != kind) {
            seen += kind;
        }
    }
    EXPECT_EQ(seen, "FT-") << "the fill, its trail and the emptied frame, in that order";

    // 0.15 s of hiding after the killing hit, then half a second into the K.O.: the sign has grown.
    ASSERT_TRUE(RunUntil(host, "OnRemoveHealthBar", 1, 10.0f));
    host.Frames(static_cast<int>((0.15f + 0.5f) / FRAME), FRAME);
    RenderAndReadGame(host);
    EXPECT_TRUE(bar->owner->gameObject->ActiveSelf()) << "the K.O. runs on the bar before it goes";
    EXPECT_FLOAT_EQ(bar->fillParent->LocalScale().x, 0.0f) << "the bar itself has shrunk away";
    const Rgb sign = OnScreen(host, bar->koParent->Position());
    EXPECT_TRUE(IsKOSign(sign)) << "K.O. sign: " << sign.r << ", " << sign.g << ", " << sign.b;
    host->runtime().Quit();
}

} // namespace

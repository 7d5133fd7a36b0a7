// The raiders' look in the game itself, drawn in a hidden window and read back: the raid of
// tests/e2e/raid-camp.json, with raiders of red tunic walking at the hero from the nest's spawn points, and a
// raider caught on the rope (with the rope upgraded to its first level, as a raider needs) held up by the
// hero. Skips when no window can be opened.
#include "WindowFixture.h"
#include "framework/event/GameEvent.h"
#include "game/combat/EnemyComponent.h"
#include "game/combat/EnemyMoveComponent.h"
#include "game/combat/EnemySpawnerComponent.h"
#include "game/player/PlayerComponent.h"
#include "game/swing/GrabbableComponent.h"
#include "game/swing/SwingGrabComponent.h"
#include "tests/kit/TestHost.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

struct EnemyLook : WindowFixture {
    // The raider's tunic as its template authors it (0.8, 0.12, 0.1), told apart from grass and skin.
    static bool IsTunic(Rgb c) { return c.r > 0.5f && c.g < 0.3f && c.b < 0.3f; }

    void RenderAndRead(TavriloTest::TestHost& host) {
        renderer->RenderFrame(host->scenes());
        pixels = renderer->ReadPixels(width, height);
    }
    Rgb OnScreen(const TavriloTest::TestHost& host, Platform::Vec3 world) const {
        const Platform::Vec3 s = Platform::Camera::Main(host->scenes())->WorldToScreenPoint(world);
        return At(s.x, s.y);
    }
    // Tunic pixels within reach screen units of the raider's torso (its club and arms cover parts of it).
    int TunicAround(const TavriloTest::TestHost& host, const Kelbrin::Entity& raider,
                    float reach = 12.0f) const {
        const Platform::Vec3 s = Platform::Camera::Main(host->scenes())->WorldToScreenPoint(Torso(raider));
        int found = 0;
        for (float dy = -reach; dy <= reach; dy += 2.0f) {
            for (float dx = -reach; dx <= reach; dx += 2.0f) {
                found += IsTunic(At(s.x + dx, s.y + dy)) ? 1 : 0;
            }
        }
        return found;
    }
    static Platform::Vec3 Torso(const Kelbrin::Entity& raider) {
        return raider.gameObject->TransformPoint({0.0f, 0.95f, 0.0f});
    }
    // Runs frames until done() holds (at most seconds of frames); false if it did not.
    template <class Done> static bool RunUntil(TavriloTest::TestHost& host, float seconds, Done&& done) {
        for (int frame = 0; frame < static_cast<int>(seconds / FRAME) && !done(); ++frame) {
            host.Frame(FRAME);
        }
        return done();
    }
};

TEST_F(EnemyLook, RaidersInRedTunicsCloseInOnTheHeroFromTheNest) {
    TavriloTest::TestHost host({.input = "tests/e2e/raid-camp.json"});
    ASSERT_TRUE(host.IsOpen());
    host->SetScreen(window->GetScreen());
    host->StartGame();
    // The first raider is out of its point and has walked for a second.
    ASSERT_TRUE(RunUntil(host, 15.0f, [&] { return host.recorder.Count("OnSetEnemyMoveTarget") >= 1; }));
    const auto* nest = host.ComponentNamed<Tavrilo::EnemySpawnerComponent>("Nest");
    ASSERT_NE(nest, nullptr);
    ASSERT_FALSE(nest->spawnedEnemies.empty());
    const Kelbrin::Entity& raider = *nest->spawnedEnemies.front()->owner;
    const Platform::SceneObject& hero = *host.Bus().GetPlayer.Raise()->owner->gameObject;
    const float startGap = Platform::Vec3::Distance(raider.gameObject->Position(), hero.Position());
    host.Frames(60, FRAME);
    const float gap = Platform::Vec3::Distance(raider.gameObject->Position(), hero.Position());
    EXPECT_LT(gap, startGap - 1.5f) << "walking at the hero";
    RenderAndRead(host);
    EXPECT_GT(TunicAround(host, raider), 10) << "the raider on screen";
    const Rgb between =
        OnScreen(host, (Torso(raider) + hero.Position()) * 0.5f + Platform::Vec3{0, -0.9f, 0});
    EXPECT_FALSE(IsTunic(between)) << "the ground between them";
    host->runtime().Quit();
}

TEST_F(EnemyLook, ARaiderCaughtOnTheRopeHangsAboveTheGroundInTheHerosSwing) {
    TavriloTest::TestHost host({.input = "tests/e2e/raid-camp.json"});
    ASSERT_TRUE(host.IsOpen());
    host->SetScreen(window->GetScreen());
    host->StartGame();
    host.Frames(3, FRAME);
    auto& grab = *host.Bus().GetPlayer.Raise()->owner->GetComponent<Tavrilo::SwingGrabComponent>();
    host.Bus().OnSetSwingUpgradedGrabWeight.Raise(grab, 1);
    const auto holdsARaider = [&grab] {
        const Tavrilo::GrabbableComponent* held = grab.currentGrabbedComponent.Get();
        return held != nullptr && held->owner->HasComponent<Tavrilo::EnemyComponent>();
    };
    ASSERT_TRUE(RunUntil(host, 40.0f, holdsARaider)) << "the rope caught a raider";
    host.Frames(20, FRAME);
    ASSERT_TRUE(holdsARaider());
    const Kelbrin::Entity& raider = *grab.currentGrabbedComponent->owner;
    EXPECT_TRUE(raider.GetComponent<Tavrilo::EnemyMoveComponent>()->agent->IsStopped()) << "it walks no more";
    EXPECT_GT(raider.gameObject->Position().y, 0.3f) << "off the ground";
    RenderAndRead(host);
    const Rgb tunic = OnScreen(host, Torso(raider));
    EXPECT_TRUE(IsTunic(tunic)) << "the held raider on screen: " << tunic.r << ", " << tunic.g << ", "
                                << tunic.b;
    host->runtime().Quit();
}

} // namespace

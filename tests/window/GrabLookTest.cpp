// The grab's look in the game itself: the scripted log throw of tests/e2e/log-throw.json drawn in a hidden
// window, with the log held on the rope's end inside its coil, and the debris of a log worn out on the rope,
// read back where they stand on the screen. Skips when no window can be opened. With TAVRILO_SCREENSHOT_DIR
// set, each case also writes what it drew there as a PNG (held.png, debris.png).
#include <cstdlib>

#include "GameWindowFixture.h"
#include "app/PngWriter.h"
#include "framework/event/GameEvent.h"
#include "game/combat/SelfExploderComponent.h"
#include "game/player/PlayerComponent.h"
#include "game/swing/GrabbableComponent.h"
#include "game/swing/SwingGrabComponent.h"

namespace {

struct GrabLook : GameWindowFixture {
    GrabLook() : GameWindowFixture({.input = "tests/e2e/log-throw.json"}) {}
    Tavrilo::SwingGrabComponent* grab = nullptr;

    void SetUp() override {
        GameWindowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        game.Frame();
        grab = game.Bus().GetPlayer.Raise()->owner->GetComponent<Tavrilo::SwingGrabComponent>();
    }
    void Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            game.Frame();
        }
    }
    void Draw(const char* name) {
        renderer->RenderFrame(game->scenes());
        pixels = renderer->ReadPixels(width, height);
        if (const char* dir = std::getenv("TAVRILO_SCREENSHOT_DIR")) {
            Tavrilo::App::WritePng(std::string(dir) + "/" + name + ".png", width, height, pixels);
        }
    }
    Rgb OnScreen(Platform::Vec3 world) const {
        const Platform::Vec3 s = Platform::Camera::Main(game->scenes())->WorldToScreenPoint(world);
        return At(s.x, s.y);
    }
};

// 3.3 s into the script the hero swings the log it caught at the pile: the brown log at the rope's end
// beside the weight, the tan coil wound round it, on the grass.
TEST_F(GrabLook, TheHeldLogRidesTheRopeEndInsideItsCoil) {
    Play(200);
    const Tavrilo::GrabbableComponent* held = grab->currentGrabbedComponent.Get();
    ASSERT_NE(held, nullptr);
    Draw("held");
    const Platform::SceneObject& object = *held->owner->gameObject;
    const Rgb grass = OnScreen(grab->owner->gameObject->Position() + Platform::Vec3{0.0f, 0.0f, -6.0f});
    ASSERT_LT(grass.r, grass.g);

    const Rgb wood = OnScreen(object.Position() - object.Right() * 0.6f);
    EXPECT_GT(wood.r, wood.g + 0.1f) << "log";
    EXPECT_GT(wood.g, wood.b);

    const std::vector<Platform::Vec3> coil = grab->currentRopeCoil->line->WorldPositions();
    ASSERT_EQ(coil.size(), 6u);
    int tan = 0;
    for (const Platform::Vec3& point : coil) {
        const Rgb rope = OnScreen(point);
        tan += rope.r > rope.b + 0.2f && rope.Luminance() > wood.Luminance() + 0.1f ? 1 : 0;
    }
    EXPECT_GE(tan, 2) << "the coil's near side, lighter than the log it is wound round";
}

// Worn out on the rope by an oak (the hits the trigger passes to the grab), the log breaks into brown
// shards that fly out from where it broke.
TEST_F(GrabLook, ALogWornOutOnTheRopeBreaksIntoDebris) {
    Play(200);
    Tavrilo::GrabbableComponent* held = grab->currentGrabbedComponent.Get();
    ASSERT_NE(held, nullptr);
    Kelbrin::EntityComponent* tree = nullptr;
    for (Kelbrin::EntityComponent* holder : game->scenes().FindObjectsOfType<Kelbrin::EntityComponent>()) {
        tree = holder->GetSceneObject().name == "Tree_1" ? holder : tree;
    }
    ASSERT_NE(tree, nullptr);
    for (int i = 0; i < held->maxApplyDamageCount; ++i) {
        game.Bus().OnEnterTriggerSwingGrab.Raise(*grab, *tree);
    }
    ASSERT_TRUE(held->isBroken);
    EXPECT_FALSE(grab->currentGrabbedComponent);
    Play(12);
    Draw("debris");
    const Tavrilo::SelfExploderComponent* debris = nullptr;
    for (Kelbrin::EntityComponent* holder : game->scenes().FindObjectsOfType<Kelbrin::EntityComponent>()) {
        Tavrilo::SelfExploderComponent* exploder = nullptr;
        if (holder->GetSceneObject().ActiveInHierarchy() && holder->TryGetComponentRaw(exploder)) {
            debris = exploder;
        }
    }
    ASSERT_NE(debris, nullptr);
    int brown = 0;
    for (const Tavrilo::SelfExploderComponent::PartProperties& part : debris->parts) {
        const Rgb shard = OnScreen(part.Transform->Position());
        brown += shard.r > shard.g && shard.g > shard.b ? 1 : 0;
    }
    EXPECT_GE(brown, 3) << "the shards show on the grass";
}

} // namespace

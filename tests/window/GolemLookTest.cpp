// The golem fight's look in the game itself, in a hidden window: the hero of tests/e2e/golem-fight.json
// walks into the pine woods' arena from a save at the last quest. Read back from the drawn frames: the
// awake golem under its health bar, full while the pebbles come, and after its death the shrine beside the
// arena with its glow. With TAVRILO_SCREENSHOT_DIR set, each frame read is also written there as a PNG.
// Skips when no window can be opened.
#include <string>

#include "EconomyLook.h"
#include "game/combat/HealthComponent.h"
#include "game/presentation/HealthBarComponent.h"
#include "game/progression/BuildingBuilderComponent.h"
#include "tests/app/GolemFightSave.h"

namespace {

// The bar's fill as the template authors it, and the shrine's golden glow.
bool IsBarFill(const Rgb& c) {
    return c.r > 0.6f && c.g < 0.35f && c.b < 0.35f;
}
bool IsGolden(const Rgb& c) {
    return c.r > 0.8f && c.g > 0.6f && c.b < 0.5f;
}

struct GolemLook : TavriloTest::EconomyLook {
    void SetUp() override {
        stored = TavriloTest::StoredAtTheLastQuest();
        Open({.input = "tests/e2e/golem-fight.json"}, stored.c_str());
        if (game) {
            golem = game->ComponentNamed<Tavrilo::HealthComponent>("Golem");
            shrine = game->ComponentNamed<Tavrilo::BuildingBuilderComponent>("Shrine");
            ASSERT_TRUE(golem != nullptr && shrine != nullptr);
        }
    }

    std::string stored;
    Tavrilo::HealthComponent* golem = nullptr;
    Tavrilo::BuildingBuilderComponent* shrine = nullptr;
};

TEST_F(GolemLook, TheAwakeGolemStandsUnderItsFullHealthBarAndAfterItsDeathTheShrineGlows) {
    ASSERT_TRUE(RunUntil(15.0f, [this] { return golem->canBeDamaged; })) << "the arena woke the golem";
    Seconds(1.0f);
    Draw("golem_arena");
    Tavrilo::HealthBarComponent* bar = golem->healthBar.Get();
    ASSERT_NE(bar, nullptr) << "the golem shows its bar from the start";
    EXPECT_GT(bar->owner->gameObject->Position().y, golem->owner->gameObject->Position().y + 4.0f)
        << "over the golem";
    // Full while it spawns: fill from one end of the bar to the other.
    const Platform::SceneObject& fill = *bar->fillParent.Get();
    const float halfWidth = bar->fillBar->SpriteSize().x * 0.5f;
    for (const float along : {-0.8f, 0.0f, 0.8f}) {
        const Rgb c = OnScreen(fill.TransformPoint({along * halfWidth, 0.0f, 0.0f}));
        EXPECT_TRUE(IsBarFill(c)) << "at " << along << ": " << c.r << ", " << c.g << ", " << c.b;
    }
    const Platform::SceneObject& glow = *shrine->objectsWhenBuilt.front().Get();
    EXPECT_FALSE(glow.ActiveInHierarchy()) << "a dark ruin while the golem stands";

    ASSERT_TRUE(RunUntil(40.0f, [this] { return shrine->isBuilt; })) << "the golem fell";
    EXPECT_EQ(golem->healthBar.Get(), nullptr) << "its bar went with it";
    // The script walks the hero up to the shrine; then past the end of that walk.
    const Platform::Vec3 shrineAt = shrine->owner->gameObject->Position();
    ASSERT_TRUE(RunUntil(15.0f, [&] {
        const Platform::Vec3 hero = Bus().GetPlayer.Raise()->owner->gameObject->Position();
        return Platform::Vec3::Distance(hero, shrineAt) < 6.0f;
    })) << "the hero walked up to the shrine";
    Seconds(1.5f);
    Draw("shrine");
    const Rgb orb = OnScreen(glow.Child(0)->Position());
    EXPECT_TRUE(IsGolden(orb)) << "the shrine's glow: " << orb.r << ", " << orb.g << ", " << orb.b;
}

} // namespace

// The workshop's look in the game itself, in a hidden window: the hero carries 20 wood and walks into the
// workshop's pay zone (tests/e2e/build-workshop.json); the price pole over the zone with its remaining
// counts, the workshop at a middle stage and the finished workshop, read back from the drawn frames. With
// TAVRILO_SCREENSHOT_DIR set, each frame read is also written there as a PNG. Skips when no window can be
// opened.
#include <string>

#include "EconomyLook.h"
#include "game/economy/ResDotPoleComponent.h"
#include "game/economy/ResTransactorComponent.h"
#include "game/progression/BuildingBuilderComponent.h"

namespace {

using TavriloTest::EconomyLook;
using TavriloTest::IsWoody;

struct BuildingLook : EconomyLook {
    void SetUp() override {
        Open({.input = "tests/e2e/build-workshop.json"},
             R"({"gameSaveData":{"resDatas":[{"id":"item.wood","count":20}]}})");
        if (game) {
            zone = game->ComponentNamed<Tavrilo::ResTransactorComponent>("Workshop");
            workshop = game->ComponentNamed<Tavrilo::BuildingBuilderComponent>("Workshop");
            ASSERT_TRUE(zone != nullptr && workshop != nullptr);
        }
    }
    int Paid() const { return zone->prices[0].paidCount; }
    // The colour on screen at a stage part's world position.
    Rgb PartColour(const char* part) const {
        for (const auto& stage : workshop->buildingParts) {
            Platform::SceneObject& model = *stage.Model();
            if (!model.ActiveSelf()) {
                continue;
            }
            for (int i = 0; i < model.ChildCount(); ++i) {
                if (model.Child(i)->name == part) {
                    return OnScreen(model.Child(i)->Position());
                }
            }
        }
        ADD_FAILURE() << "the shown stage has no " << part;
        return {};
    }

    Tavrilo::ResTransactorComponent* zone = nullptr;
    Tavrilo::BuildingBuilderComponent* workshop = nullptr;
};

bool IsRoofRed(const Rgb& c) {
    return c.r > 0.45f && c.r > c.g * 2.0f && c.r > c.b * 2.0f;
}

TEST_F(BuildingLook, ThePricePoleOverTheZoneShowsTheWoodStillToPay) {
    ASSERT_TRUE(RunUntil(3.0f, [this] { return Paid() == 3; }));
    Draw("price_pole");
    const Tavrilo::ResDotPoleComponent* pole = zone->resDotPole.Get();
    ASSERT_NE(pole, nullptr);
    ASSERT_EQ(pole->counters.size(), 1u);
    const Tavrilo::ResDotPoleCounter& counter = *pole->counters[0].second.Get();
    EXPECT_EQ(counter.CountText()->GetText(), "3/20");
    EXPECT_EQ(pole->titleText->GetText(), "Workshop");

    const Platform::Rect count = BoundsOf(counter.CountText()->GetSceneObject());
    EXPECT_GT(PixelsIn(count, [](const Rgb& c) { return c.Luminance() > 0.8f; }), 60) << "the count's digits";
    const Platform::Rect icon = BoundsOf(counter.IconImage()->GetSceneObject());
    EXPECT_TRUE(IsWoody(At(icon.min.x + icon.Width() * 0.2f, icon.Center().y))) << "the wood icon";
    const Platform::Rect title = BoundsOf(pole->titleText->GetSceneObject());
    EXPECT_GT(PixelsIn(title, [](const Rgb& c) { return c.Luminance() > 0.8f; }), 100) << "the title";
    // The pole stands over the zone: the panel is above the zone's stand point on screen.
    const Platform::Vec3 stand =
        Platform::Camera::Main((*game)->scenes())->WorldToScreenPoint(zone->resDotPolePos->Position());
    EXPECT_GT(count.min.y, stand.y);
    EXPECT_NEAR(count.Center().x, stand.x, 150.0f);
}

TEST_F(BuildingLook, HalfPaidTheWorkshopStandsWithWallsAndNoRoofThenFinishedWithItsRoofAndLantern) {
    // Twelve of twenty: the walls stage, grown to its size since the seventh unit.
    ASSERT_TRUE(RunUntil(5.0f, [this] { return Paid() == 12; }));
    Draw("workshop_half");
    EXPECT_EQ(workshop->lastBuiltPart, 2) << "the walls stage";
    EXPECT_TRUE(IsWoody(PartColour("walls"))) << "wooden walls";
    // A point of the roof's front slope, in the workshop's map-local axes.
    const Platform::Vec3 roofAt = workshop->owner->gameObject->TransformPoint({0.0f, 3.2f, -2.6f});
    EXPECT_FALSE(IsRoofRed(OnScreen(roofAt))) << "no roof yet";

    ASSERT_TRUE(RunUntil(4.0f, [this] { return workshop->isBuilt; }));
    // Past the grow of the finished look and the confetti of the completion.
    Seconds(2.5f);
    Draw("workshop_finished");
    EXPECT_EQ(workshop->lastBuiltPart, 0);
    EXPECT_TRUE(IsRoofRed(OnScreen(roofAt))) << "the red roof";
    EXPECT_TRUE(IsWoody(PartColour("door"))) << "the door";
    const Platform::SceneObject& lantern = *workshop->objectsWhenBuilt[0].Get();
    const Rgb light = OnScreen(lantern.Child(1)->Position());
    EXPECT_GT(light.r, 0.6f) << "the lantern's light";
    EXPECT_GT(light.g, 0.45f);
    EXPECT_EQ(zone->resDotPole.Get(), nullptr) << "the price pole has gone";
}

} // namespace

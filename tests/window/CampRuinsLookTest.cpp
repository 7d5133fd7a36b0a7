// The raider camp after its nest fell, in the game itself, in a hidden window: a start on a stored document
// whose camp future was set shows the grey ruins where the camp stood and no nest, and the hero standing by
// the ruins' sign reads its label. Read back from the drawn frame; with TAVRILO_SCREENSHOT_DIR set, the frame
// is also written there as a PNG. Skips when no window can be opened.
#include <cmath>

#include "EconomyLook.h"
#include "game/combat/EnemySpawnerComponent.h"
#include "game/economy/StaticDotPoleComponent.h"
#include "game/economy/StaticDotPoleShowerComponent.h"
#include "tests/app/HubMap.h"

namespace {

constexpr const char* CAMP_IN_RUINS = R"({"gameSaveData":{
    "branchActivatorDatas":[{"id":"hub.branches","activeBranchesIDs":["camp_ruins"]}]}})";

bool IsBright(const Rgb& c) {
    return c.Luminance() > 0.8f;
}

// The ruins' stone: a plain grey, neither the tents' cloth nor the nest's wood.
bool IsStoneGrey(const Rgb& c) {
    return std::abs(c.r - c.g) < 0.06f && std::abs(c.g - c.b) < 0.08f && c.Luminance() > 0.2f;
}

struct CampRuinsLook : TavriloTest::EconomyLook {
    // Each case opens the game on its own stored document.
    void SetUp() override {}
};

} // namespace

TEST_F(CampRuinsLook, TheRuinsStandWhereTheCampWasAndTheirSignReadsTheRaidersAreGone) {
    Open({}, CAMP_IN_RUINS);
    if (IsSkipped()) {
        return;
    }
    EXPECT_EQ(game->ComponentNamed<Tavrilo::EnemySpawnerComponent>("Nest"), nullptr) << "no nest";
    auto* sign = game->ComponentNamed<Tavrilo::StaticDotPoleShowerComponent>("RuinsSign");
    ASSERT_NE(sign, nullptr);
    // The hero steps up to the sign from the south.
    TavriloTest::StandAt(*Bus().GetPlayer.Raise()->owner->gameObject, {-30.0f, 0.0f, 38.0f});
    Seconds(1.0f);
    Draw("camp_ruins");
    const Tavrilo::StaticDotPoleComponent* label = sign->currentDotPole.Get();
    ASSERT_NE(label, nullptr) << "the label shows in the sign's zone";
    ASSERT_NE(label->text.Get(), nullptr);
    EXPECT_EQ(label->text->GetText(), "The raiders are gone");
    EXPECT_GT(PixelsIn(BoundsOf(label->text->GetSceneObject()), IsBright), 300) << "its text is drawn";
    for (const Platform::Vec3 ruin :
         {Platform::Vec3{-34.0f, 0.6f, 46.0f}, Platform::Vec3{-30.0f, 0.4f, 44.0f}}) {
        EXPECT_TRUE(IsStoneGrey(OnScreen(TavriloTest::HubWorldPoint(ruin))))
            << "a ruin at " << ruin.x << ", " << ruin.z;
    }
}

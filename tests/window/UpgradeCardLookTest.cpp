// The upgrade card and the sawmill's token shelf in the game itself, in a hidden window. The card: the hero
// walks into the rope's upgrade point of the built workshop with wood and coins (tests/e2e/upgrade-rope.json)
// and the card shows its level, stats and price, its button darkens while the finger is on it, and it reads
// the next level after the tap. The shelf: a restart with three planks waiting at the built sawmill, the hero
// standing in its label zone short of the hopper. Read back from the drawn frames; with
// TAVRILO_SCREENSHOT_DIR set, each frame read is also written there as a PNG. Skips when no window can be
// opened.
#include <fstream>
#include <string>

#include "EconomyLook.h"
#include "game/economy/ResConverterComponent.h"
#include "game/economy/StaticDotPole_ConvesionComponent.h"
#include "game/progression/UpgradeDotPoleComponent.h"
#include "game/progression/UpgradeDotPoleSpawnerComponent.h"
#include "tests/platform/TempDir.h"

namespace {

using TavriloTest::EconomyLook;
using TavriloTest::IsWoody;

constexpr const char* WORKSHOP_BUILT_WITH_PURSE = R"({"gameSaveData":{
    "resDatas":[{"id":"item.wood","count":12},{"id":"item.coin","count":15}],
    "resTransactorDatas":[{"id":"hub.workshop.pay","resCountDatas":[{"id":"item.wood","paidCount":20}]}],
    "buildingBuilderDatas":[{"id":"hub.workshop","ratio":1.0}]}})";
constexpr const char* SAWMILL_WITH_THREE_PLANKS_WAITING = R"({"gameSaveData":{
    "resTransactorDatas":[{"id":"hub.sawmill.pay","resCountDatas":[{"id":"item.wood","paidCount":25},
                                                                   {"id":"item.stone","paidCount":6}]}],
    "buildingBuilderDatas":[{"id":"hub.sawmill","ratio":1.0}],
    "resConverterDatas":[{"id":"hub.sawmill.conv","currentUnconvertedCount":0,"currentConvertedCount":3,
                          "decreaseCooldown":1.33,"convertCooldown":4}]}})";
// From the camp up to the sawmill, stopping three metres short of the hopper.
constexpr const char* WALK_TO_THE_SHELF = R"([
    {"t": 0.2, "type": "press", "x": 540, "y": 960},
    {"t": 0.25, "type": "move", "x": 531, "y": 1009},
    {"t": 0.3, "type": "move", "x": 522, "y": 1058},
    {"t": 0.35, "type": "move", "x": 514, "y": 1108},
    {"t": 0.4, "type": "move", "x": 505, "y": 1157},
    {"t": 2.2, "type": "release"}])";

bool IsBright(const Rgb& c) {
    return c.Luminance() > 0.8f;
}

struct UpgradeCardLook : EconomyLook {
    void SetUp() override {}
    Tavrilo::UpgradeDotPoleComponent* OpenCard() {
        auto* spawner = game->ComponentNamed<Tavrilo::UpgradeDotPoleSpawnerComponent>("upgrade_cards");
        const Platform::SceneObject& cards = spawner->dotPoleParent->GetSceneObject();
        for (int i = 0; i < cards.ChildCount(); ++i) {
            Tavrilo::UpgradeDotPoleComponent* card = nullptr;
            auto* holder = cards.Child(i)->GetBehaviour<Kelbrin::EntityComponent>();
            if (holder != nullptr && holder->TryGetComponentRaw(card) && card->targetPos) {
                return card;
            }
        }
        return nullptr;
    }
    // The text panels under a card's panel parent, in order.
    std::vector<const Platform::TextLabel*> Labels(const Platform::LayoutRect& parent) const {
        std::vector<const Platform::TextLabel*> labels;
        const Platform::SceneObject& object = parent.GetSceneObject();
        for (int i = 0; i < object.ChildCount(); ++i) {
            if (!object.Child(i)->IsDestroyed()) {
                labels.push_back(object.Child(i)->GetBehaviourInChildren<Platform::TextLabel>());
            }
        }
        return labels;
    }

    // Where a test writes its own input script.
    TempDir scripts;
};

} // namespace

TEST_F(UpgradeCardLook, TheOpenCardShowsTheLevelTheStatsAndThePriceAndItsButtonTakesTheTap) {
    // Ten frames in, as the script is timed from the start.
    Open({.input = "tests/e2e/upgrade-rope.json"}, WORKSHOP_BUILT_WITH_PURSE, 10);
    if (IsSkipped()) {
        return;
    }
    // Standing in the point, after the card's grow and before the tap at 3 s.
    Seconds(2.6f);
    Tavrilo::UpgradeDotPoleComponent* card = OpenCard();
    ASSERT_NE(card, nullptr);
    Draw("upgrade_card");
    const Platform::Rect level = BoundsOf(card->levelText->GetSceneObject());
    EXPECT_EQ(card->levelText->GetText(), "LVL 1");
    EXPECT_GT(PixelsIn(level, [](const Rgb& c) { return c.r > 0.8f && c.g > 0.7f; }), 300)
        << "the level line";
    const Platform::Rect icon = BoundsOf(card->iconImage->GetSceneObject());
    const Rgb rope = At(icon.min.x + icon.Width() * 0.2f, icon.Center().y);
    EXPECT_TRUE(rope.r > 0.6f && rope.g > 0.5f && rope.b < 0.5f) << "the rope's icon";
    const std::vector<const Platform::TextLabel*> stats = Labels(*card->descParent.Get());
    ASSERT_EQ(stats.size(), 2u);
    for (const Platform::TextLabel* stat : stats) {
        EXPECT_GT(PixelsIn(BoundsOf(stat->GetSceneObject()), IsBright), 300) << stat->GetText();
    }
    const std::vector<const Platform::TextLabel*> costs = Labels(*card->resCountParent.Get());
    ASSERT_EQ(costs.size(), 2u) << "wood and coins";
    for (const Platform::TextLabel* cost : costs) {
        EXPECT_EQ(cost->GetText(), "10");
        EXPECT_GT(PixelsIn(BoundsOf(cost->GetSceneObject()), IsBright), 100) << "carried, so white";
    }
    const Platform::SceneObject& woodCost = *costs[0]->GetSceneObject().Parent();
    const Platform::Rect woodIcon = BoundsOf(*woodCost.Child(0));
    EXPECT_TRUE(IsWoody(At(woodIcon.Center().x, woodIcon.Center().y))) << "the wood's icon beside its count";
    const Platform::Rect button = BoundsOf(card->upgradeButton->GetSceneObject());
    // Beside the costs, clear of the rounded corners and the texts.
    const Platform::Vec2 face{button.min.x + 16.0f, button.Center().y};
    const Rgb idle = At(face.x, face.y);
    EXPECT_GT(idle.g, idle.r + 0.2f) << "a green button";

    // The finger on the button: it darkens; the release buys and the card reads the next level.
    for (int frame = 0; frame < 60 && !card->upgradeButton->IsPressed(); ++frame) {
        game->Frame();
    }
    ASSERT_TRUE(card->upgradeButton->IsPressed()) << "the tap at 3 s";
    Draw("upgrade_card_pressed");
    const Rgb pressed = At(face.x, face.y);
    EXPECT_LT(pressed.g, idle.g - 0.08f) << "the pressed state";
    Seconds(0.5f);
    Draw("upgrade_card_bought");
    EXPECT_EQ(card->levelText->GetText(), "LVL 2");
    EXPECT_EQ(Labels(*card->resCountParent.Get()).size(), 3u);
}

TEST_F(UpgradeCardLook, ThreePlanksWaitingAfterARestartStandOnTheSawmillsShelfUnderItsLabel) {
    const std::string script = (scripts.Path() / "walk-to-shelf.json").string();
    std::ofstream(script) << WALK_TO_THE_SHELF;
    Open({.input = script}, SAWMILL_WITH_THREE_PLANKS_WAITING);
    if (IsSkipped()) {
        return;
    }
    Seconds(3.0f);
    Draw("token_shelf");
    auto* converter = game->ComponentNamed<Tavrilo::ResConverterComponent>("Sawmill");
    ASSERT_NE(converter, nullptr);
    EXPECT_EQ(converter->currentConvertedCount, 3) << "the hero stands short of the hopper";
    ASSERT_EQ(converter->fakeResDrops.size(), 3u);
    for (const auto& token : converter->fakeResDrops) {
        const Platform::SceneObject& mesh = *token->model->Child(0);
        EXPECT_TRUE(IsWoody(OnScreen(mesh.Position()))) << "a plank on the shelf";
    }
    const Tavrilo::StaticDotPole_ConvesionComponent* label = converter->currentDotPole.Get();
    ASSERT_NE(label, nullptr) << "the label shows in its zone";
    EXPECT_EQ(label->toCountText->GetText(), "3");
    EXPECT_GT(PixelsIn(BoundsOf(label->toCountText->GetSceneObject()), IsBright), 100) << "the waiting count";
}

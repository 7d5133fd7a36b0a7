// The quest panel and the tutorial arrow in the game itself, in a hidden window at the reference size,
// read back from the drawn frame: the first quest's icon, title and count, the bar at the count's share,
// and the arrow on the ground between the hero and the oak it points at. With TAVRILO_SCREENSHOT_DIR set,
// each frame read is also written there as a PNG. Skips when no window can be opened.
#include "EconomyLook.h"
#include "framework/event/GameEvent.h"
#include "game/economy/ResObjComponent.h"
#include "game/player/PlayerComponent.h"
#include "game/player/TutorialArrowComponent.h"
#include "game/progression/QuestUIComponent.h"

namespace {

struct QuestLook : TavriloTest::EconomyLook {
    void SetUp() override {
        EconomyLook::SetUp();
        if (IsSkipped()) {
            return;
        }
        panel = game->ComponentNamed<Tavrilo::QuestUIComponent>("quest_panel");
        ASSERT_NE(panel, nullptr);
    }

    Tavrilo::QuestUIComponent* panel = nullptr;
};

bool IsBarGreen(const Rgb& c) {
    return c.g > 0.6f && c.r < 0.6f && c.b < 0.5f;
}

bool IsArrowYellow(const Rgb& c) {
    return c.r > 0.75f && c.g > 0.65f && c.b < 0.45f;
}

} // namespace

TEST_F(QuestLook, ThePanelShowsTheQuestsIconTitleAndProgress) {
    EXPECT_EQ(panel->text->GetText(), "Chop down 3 trees");
    EXPECT_EQ(panel->fillText->GetText(), "0/3");
    // Two oaks fall; the bar fills to two thirds at its fill speed.
    const auto* oak = game->ComponentNamed<Tavrilo::ResObjComponent>("Oak_01");
    ASSERT_NE(oak, nullptr);
    game->Bus().OnQuest_ResObjDied.Raise(*oak->id);
    game->Bus().OnQuest_ResObjDied.Raise(*oak->id);
    Seconds(1.5f);
    Draw("quest_panel");
    EXPECT_EQ(panel->fillText->GetText(), "2/3");

    const Platform::Rect icon = BoundsOf(panel->iconImage->GetSceneObject());
    EXPECT_GT(PixelsIn(icon, [](const Rgb& c) { return c.g > c.r + 0.2f && c.g > c.b + 0.2f; }),
              static_cast<int>(icon.Width() * icon.Height() * 0.3f))
        << "the tree icon's green disc";
    const Platform::Rect title = BoundsOf(panel->text->GetSceneObject());
    EXPECT_GT(PixelsIn(title, [](const Rgb& c) { return c.Luminance() > 0.85f; }), 200)
        << "the title's letters";
    const Platform::Rect bar = BoundsOf(panel->fillImage->GetSceneObject());
    const Platform::Rect filled{bar.min + Platform::Vec2{bar.Width() * 0.05f, bar.Height() * 0.1f},
                                {bar.Width() * 0.55f, bar.Height() * 0.15f}};
    const Platform::Rect empty{bar.min + Platform::Vec2{bar.Width() * 0.75f, bar.Height() * 0.1f},
                               {bar.Width() * 0.2f, bar.Height() * 0.15f}};
    EXPECT_GT(PixelsIn(filled, IsBarGreen), static_cast<int>(filled.Width() * filled.Height() * 0.9f))
        << "two thirds of the bar are filled";
    EXPECT_EQ(PixelsIn(empty, IsBarGreen), 0) << "the last third is not";
}

TEST_F(QuestLook, TheTutorialArrowRunsFromTheHeroTowardsTheQuestsOak) {
    Seconds(1.8f);
    Draw("tutorial_arrow");
    const auto* holder = game->ComponentNamed<Tavrilo::TutorialArrowComponent>("TutorialArrowHolder");
    ASSERT_NE(holder, nullptr);
    const Tavrilo::TutorialArrow* arrow = holder->arrow.Get();
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(arrow->Target(), nullptr) << "the quest system pointed the arrow";
    Kelbrin::EntityComponent* target = arrow->Target()->GetBehaviour<Kelbrin::EntityComponent>();
    ASSERT_NE(target, nullptr);
    const Tavrilo::ResObjComponent* oak = nullptr;
    EXPECT_TRUE(target->TryGetComponentRaw(oak)) << "at a resource object";
    const Platform::Camera& camera = *Platform::Camera::Main((*game)->scenes());
    const Platform::Vec3 from =
        camera.WorldToScreenPoint(game->Bus().GetPlayer.Raise()->owner->gameObject->Position());
    const Platform::Vec3 to = camera.WorldToScreenPoint(arrow->Target()->Position());
    int yellow = 0;
    for (float s = 0.2f; s <= 0.61f; s += 0.1f) {
        const Platform::Vec3 p = from + (to - from) * s;
        const Platform::Rect around{{p.x - 12.0f, p.y - 12.0f}, {24.0f, 24.0f}};
        yellow += PixelsIn(around, IsArrowYellow) > 0 ? 1 : 0;
    }
    EXPECT_GE(yellow, 4) << "the arrow lies along the line from the hero to the oak";
    const Platform::Vec3 away = from - (to - from) * 0.4f;
    EXPECT_EQ(PixelsIn({{away.x - 12.0f, away.y - 12.0f}, {24.0f, 24.0f}}, IsArrowYellow), 0)
        << "and not behind the hero";
}

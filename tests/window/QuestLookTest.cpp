// The quest panel and the tutorial arrow in the game itself, in a hidden window at the reference size,
// read back from the drawn frame: the first quest's icon, title and count, the bar at the count's share,
// and the arrow on the ground between the hero and the oak it points at. With TAVRILO_SCREENSHOT_DIR set,
// each frame read is also written there as a PNG. Skips when no window can be opened.
#include <cstdlib>
#include <string>

#include "WindowFixture.h"
#include "app/PngWriter.h"
#include "framework/event/GameEvent.h"
#include "game/economy/ResObjComponent.h"
#include "game/player/PlayerComponent.h"
#include "game/player/TutorialArrowComponent.h"
#include "game/progression/QuestUIComponent.h"
#include "platform/ui/UiLayoutPass.h"
#include "tests/kit/TestHost.h"

namespace {

struct QuestLook : WindowFixture {
    std::unique_ptr<TavriloTest::TestHost> game;

    void SetUp() override {
        windowOptions.width = Platform::Screen::REFERENCE_WIDTH;
        windowOptions.height = Platform::Screen::REFERENCE_HEIGHT;
        WindowFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        game = std::make_unique<TavriloTest::TestHost>();
        ASSERT_TRUE(game->IsOpen());
        (*game)->SetScreen(window->GetScreen());
        (*game)->StartGame();
        game->Frames(10);
        panel = game->ComponentNamed<Tavrilo::QuestUIComponent>("quest_panel");
        ASSERT_NE(panel, nullptr);
    }
    void TearDown() override {
        if (game) {
            (*game)->runtime().Quit();
        }
    }
    void Seconds(float seconds) { game->Frames(static_cast<int>(seconds * 60.0f)); }
    void Draw(const std::string& name) {
        renderer->RenderFrame((*game)->scenes());
        pixels = renderer->ReadPixels(width, height);
        if (const char* dir = std::getenv("TAVRILO_SCREENSHOT_DIR"); dir != nullptr && *dir != '\0') {
            Tavrilo::App::WritePng(std::string(dir) + "/" + name + ".png", width, height, pixels);
        }
    }
    Platform::Rect BoundsOf(const Platform::SceneObject& object) const {
        for (const Platform::UiElement& e : Platform::UiLayoutPass::Run(
                 (*game)->scenes(), window->GetScreen().Size(), Platform::Camera::Main((*game)->scenes()))) {
            if (e.object == &object) {
                return e.bounds;
            }
        }
        ADD_FAILURE() << "no interface element " << object.name;
        return {};
    }
    template <class Test> int PixelsIn(Platform::Rect r, Test test) const {
        const Platform::Vec2 lo = window->GetScreen().ToPixels(r.min);
        const Platform::Vec2 hi = window->GetScreen().ToPixels(r.Max());
        int n = 0;
        for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y); ++y) {
            for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); ++x) {
                n += test(AtPixel(x, y)) ? 1 : 0;
            }
        }
        return n;
    }
    Platform::Vec3 OnScreen(Platform::Vec3 world) const {
        return Platform::Camera::Main((*game)->scenes())->WorldToScreenPoint(world);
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
    Seconds(2.8f);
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
    const Platform::Vec3 from = OnScreen(game->Bus().GetPlayer.Raise()->owner->gameObject->Position());
    const Platform::Vec3 to = OnScreen(arrow->Target()->Position());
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

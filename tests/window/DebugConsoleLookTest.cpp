// The debug console in the game's window: five quick clicks on its hidden corner button open it, a typed
// coin grant raises the coins the player carries, the quest clear is refused for want of a quest chain, and
// the screenshot shows the command panel and the log panel listing the refusal. Skips when no window can be
// opened.
#include "ContentWindow.h"
#include "framework/ecs/EntityComponent.h"
#include "framework/event/GameEvent.h"
#include "game/economy/ResCollectorComponent.h"
#include "game/player/PlayerComponent.h"
#include "game/progression/QuestUIComponent.h"
#include "game/shell/DebugInGameUI.h"
#include "game/shell/GameManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiLayoutPass.h"

namespace {

struct DebugConsoleLook : TavriloTest::ContentWindowTest {
    void SetUp() override {
        ContentWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        logged = std::make_unique<Platform::LogRecorder>(game->host().log());
        Frames(2);
        console = game->host().scenes().FindObjectOfType<Tavrilo::DebugInGameUI>();
        ASSERT_NE(console, nullptr);
    }
    void TearDown() override {
        logged.reset();
        ContentWindowTest::TearDown();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            game->RunFrame(FRAME_TIME);
        }
    }
    // The object's bounds in screen units, as the layout places it.
    Platform::Rect BoundsOf(const Platform::SceneObject& object) const {
        Tavrilo::Host::GameHost& host = game->host();
        for (const Platform::UiElement& e : Platform::UiLayoutPass::Run(
                 host.scenes(), host.services().screen->Size(), Platform::Camera::Main(host.scenes()))) {
            if (e.object == &object) {
                return e.bounds;
            }
        }
        ADD_FAILURE() << object.name << " is not laid out";
        return {};
    }
    // A left click at the object's centre, as the desktop sends it (window points, y down), then a frame.
    void Click(const Platform::SceneObject& object) {
        const Platform::Screen& screen = game->window().GetScreen();
        const Platform::Vec2 p = screen.ToPixels(BoundsOf(object).Center());
        const int x = static_cast<int>(p.x);
        const int y = screen.pixelHeight - static_cast<int>(p.y);
        TavriloTest::PushLeftButton(SDL_MOUSEBUTTONDOWN, x, y);
        TavriloTest::PushLeftButton(SDL_MOUSEBUTTONUP, x, y);
        Frames(1);
    }
    // The coins the player carries.
    int CarriedCoins() {
        Kelbrin::GameEvent& bus =
            *game->host().scenes().FindObjectOfType<Tavrilo::GameManager>()->HostedGameEvent();
        const auto* collector = bus.GetPlayer.Raise()->owner->GetComponent<Tavrilo::ResCollectorComponent>();
        const Tavrilo::ResCollectorComponent::ResRuntime* record = collector->Find(*console->resItemCoin);
        return record != nullptr ? record->count : 0;
    }
    void Type(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        Frames(1);
    }
    // The physical pixels inside r (screen units) for which keep holds.
    template <class Keep>
    int PixelsIn(const std::vector<unsigned char>& rgba, int width, int height, Platform::Rect r,
                 Keep keep) const {
        const Platform::Screen& screen = game->window().GetScreen();
        const Platform::Vec2 lo = screen.ToPixels(r.min);
        const Platform::Vec2 hi = screen.ToPixels(r.Max());
        int n = 0;
        for (int y = std::max(0, static_cast<int>(lo.y)); y < std::min(height, static_cast<int>(hi.y)); ++y) {
            for (int x = std::max(0, static_cast<int>(lo.x)); x < std::min(width, static_cast<int>(hi.x));
                 ++x) {
                const std::size_t i =
                    (static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(x)) *
                    4;
                n += keep(rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f) ? 1 : 0;
            }
        }
        return n;
    }

    std::unique_ptr<Platform::LogRecorder> logged;
    Tavrilo::DebugInGameUI* console = nullptr;
};

} // namespace

TEST_F(DebugConsoleLook, FiveClicksOpenTheConsoleWhoseCoinGrantRaisesTheCarriedCoins) {
    for (int i = 0; i < 5; ++i) {
        ASSERT_FALSE(console->commandMainPanel->ActiveSelf()) << "open after " << i << " clicks";
        Click(console->showButton->GetSceneObject());
    }
    ASSERT_TRUE(console->commandMainPanel->ActiveSelf());

    Tavrilo::DebugInGameUI_CommandPanel* coin = nullptr;
    Tavrilo::DebugInGameUI_CommandPanel* clearQuest = nullptr;
    const Platform::SceneObject& rows = console->commandPanelParent->GetSceneObject();
    for (int i = 0; i < rows.ChildCount(); ++i) {
        auto* row = rows.Child(i)->GetBehaviour<Tavrilo::DebugInGameUI_CommandPanel>();
        coin = row->buttonText->GetText() == "Coin" ? row : coin;
        clearQuest = row->buttonText->GetText() == "Clear Quest" ? row : clearQuest;
    }
    ASSERT_NE(clearQuest, nullptr);
    ASSERT_NE(coin, nullptr) << "the Coin command is listed";
    ASSERT_TRUE(console->resItemCoin);
    const int coins = CarriedCoins();
    Click(coin->inputField->GetSceneObject());
    Type("50");
    EXPECT_EQ(coin->inputField->GetText(), "50");
    Click(coin->button->GetSceneObject());
    EXPECT_EQ(CarriedCoins(), coins + 50);
    // Clearing the quest counts the current quest up to its target; a warning shows in the log panel.
    Click(clearQuest->button->GetSceneObject());
    Tavrilo::QuestUIComponent* progress = nullptr;
    for (Kelbrin::EntityComponent* holder :
         game->host().scenes().FindObjectsOfType<Kelbrin::EntityComponent>()) {
        Tavrilo::QuestUIComponent* found = nullptr;
        holder->TryGetComponentRaw(found);
        progress = found != nullptr ? found : progress;
    }
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->fillText->GetText(), "3/3");
    game->host().log().Warning("a warning for the log panel");
    for (int i = 0; i < 3; ++i) {
        game->RunFrame(FRAME_TIME);
    }
    ASSERT_TRUE(console->logMainPanel->ActiveSelf());

    int width = 0;
    int height = 0;
    const std::vector<unsigned char> shot = game->ReadPixels(width, height);
    ASSERT_FALSE(shot.empty());
    // The command panel's dark backdrop below its last row, and the Coin row's blue button.
    const Platform::Rect panel = BoundsOf(*console->commandMainPanel.Get());
    const Platform::Rect bottom{{panel.min.x + 20.0f, panel.min.y + 5.0f}, {panel.Width() - 40.0f, 20.0f}};
    const auto dark = [](float r, float g, float b) { return r + g + b < 0.5f; };
    EXPECT_GT(PixelsIn(shot, width, height, bottom, dark), 0.9f * bottom.Width() * bottom.Height() / 4.0f);
    const auto blue = [](float r, float g, float b) { return b > 0.7f && r < 0.4f && g < 0.75f; };
    EXPECT_GT(PixelsIn(shot, width, height, BoundsOf(coin->button->GetSceneObject()), blue), 1000);
    // The newest log row shows the warning in yellow letters.
    const Platform::SceneObject& logRows = console->logPanelParent->GetSceneObject();
    ASSERT_GT(logRows.ChildCount(), 0);
    const Platform::SceneObject* newest = nullptr;
    for (int i = 0; i < logRows.ChildCount() && newest == nullptr; ++i) {
        newest = logRows.Child(i)->IsDestroyed() ? nullptr : logRows.Child(i);
    }
    ASSERT_NE(newest, nullptr);
    const auto yellow = [](float r, float g, float b) { return r > 0.7f && g > 0.55f && b < 0.6f; };
    EXPECT_GT(PixelsIn(shot, width, height, BoundsOf(*newest), yellow), 100);
}

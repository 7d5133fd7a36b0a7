// The hub's south edge wall in the game's window: the camera looks north over it, so the hero walked up
// against it stays in sight (its blue shirt shows where the hero stands, not the wall in front). Skips when
// no window can be opened.
#include <algorithm>
#include <cmath>

#include "ContentWindow.h"
#include "framework/ecs/EntityComponent.h"
#include "game/player/PlayerComponent.h"
#include "platform/math/Quat.h"
#include "platform/render/Camera.h"

namespace {

struct EdgeWallLook : TavriloTest::ContentWindowTest {
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            game->RunFrame(FRAME_TIME);
        }
    }
    const Platform::SceneObject* Player() const {
        for (const Kelbrin::EntityComponent* holder :
             game->host().scenes().FindObjectsOfType<Kelbrin::EntityComponent>()) {
            if (Tavrilo::PlayerComponent* player = nullptr; holder->TryGetComponentRaw(player)) {
                return &holder->GetSceneObject();
            }
        }
        return nullptr;
    }
};

} // namespace

TEST_F(EdgeWallLook, TheHeroAgainstTheSouthWallStaysInSight) {
    Run(30);
    int width = 0;
    int height = 0;
    ASSERT_FALSE(game->ReadPixels(width, height).empty());
    // Hold and drag down the screen: the hero walks south until the wall stops it.
    TavriloTest::PushLeftButton(SDL_MOUSEBUTTONDOWN, width / 2, height / 2);
    Run(2);
    TavriloTest::PushMouseMotion(width / 2, height / 2 + height / 8);
    Run(9 * 60);
    TavriloTest::PushLeftButton(SDL_MOUSEBUTTONUP, width / 2, height / 2 + height / 8);
    Run(60);
    const Platform::SceneObject* player = Player();
    ASSERT_NE(player, nullptr);
    const Platform::Vec3 mapLocal = Platform::Quat::Euler(0.0f, -45.0f, 0.0f).Inverse() * player->Position();
    ASSERT_LT(mapLocal.z, -17.0f) << "the hero stands against the south wall (its face at -19)";

    const std::vector<unsigned char> pixels = game->ReadPixels(width, height);
    ASSERT_FALSE(pixels.empty());
    const Platform::Vec3 s = Platform::Camera::Main(game->host().scenes())
                                 ->WorldToScreenPoint(player->Position() + Platform::Vec3{0.0f, 0.9f, 0.0f});
    const Platform::Vec2 chest = game->window().GetScreen().ToPixels({s.x, s.y});
    int blue = 0;
    for (int y = std::max(0, int(chest.y) - 6); y < std::min(height, int(chest.y) + 6); ++y) {
        for (int x = std::max(0, int(chest.x) - 6); x < std::min(width, int(chest.x) + 6); ++x) {
            const std::size_t i =
                (static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) +
                 static_cast<std::size_t>(x)) *
                4;
            blue += pixels[i + 2] > pixels[i] + 40 ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 20) << "the hero's shirt shows at " << chest.x << ", " << chest.y;
}

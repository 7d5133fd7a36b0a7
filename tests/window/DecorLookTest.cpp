// The hub's decor in the game's window: the sandy path swept along its spline nodes and the reeds that
// sway by their baked vertex animation. Skips when no window can be opened.
#include "ContentWindow.h"
#include "framework/spline/SplineMeshComponent.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace {

struct DecorLook : TavriloTest::ContentWindowTest {
    // Runs frames until the scene's clock reaches seconds, then reads the frame back.
    void PlayUntil(float seconds) {
        const Platform::Time& time = *game->host().services().time;
        while (time.TimeSinceSceneLoad() + 1e-4f < seconds || time.FrameCount() < 3) {
            game->RunFrame(FRAME_TIME);
        }
        pixels = game->ReadPixels(width, height);
        ASSERT_FALSE(pixels.empty());
    }
    Platform::Vec2 ScreenPixel(Platform::Vec3 world) const {
        const Platform::Vec3 s = Platform::Camera::Main(game->host().scenes())->WorldToScreenPoint(world);
        return game->window().GetScreen().ToPixels({s.x, s.y});
    }
    // Red, green and blue of the pixel x across and y up.
    std::array<float, 3> At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(x)) *
                              4;
        return {pixels[i] / 255.0f, pixels[i + 1] / 255.0f, pixels[i + 2] / 255.0f};
    }
    // The mean x of the reed-coloured pixels (greener than red, much redder than blue) around centre.
    float ReedCentroidX(Platform::Vec2 centre, int reach) const {
        float sum = 0.0f;
        int count = 0;
        for (int y = std::max(0, int(centre.y) - reach); y < std::min(height, int(centre.y) + reach); ++y) {
            for (int x = std::max(0, int(centre.x) - reach); x < std::min(width, int(centre.x) + reach);
                 ++x) {
                const auto [r, g, b] = At(x, y);
                if (g > r && r - b > 0.2f) {
                    sum += static_cast<float>(x);
                    ++count;
                }
            }
        }
        EXPECT_GT(count, 30) << "reed pixels";
        return count > 0 ? sum / static_cast<float>(count) : 0.0f;
    }
    template <class T> T* Find(const char* name) const {
        for (T* behaviour : game->host().scenes().FindObjectsOfType<T>()) {
            if (behaviour->GetSceneObject().name == name) {
                return behaviour;
            }
        }
        ADD_FAILURE() << "no " << name;
        return nullptr;
    }

    std::vector<unsigned char> pixels;
    int width = 0;
    int height = 0;
};

} // namespace

TEST_F(DecorLook, ThePathIsDrawnAlongItsSplineAndTheReedsSway) {
    PlayUntil(0.45f);
    const Kelbrin::SplineMeshComponent* path = Find<Kelbrin::SplineMeshComponent>("camp_path");
    ASSERT_NE(path, nullptr);
    ASSERT_GT(path->GetMesh().VertexCount(), 0);
    const Platform::SceneObject& pathObject = path->GetSceneObject();
    for (const float along : {0.2f, 0.5f, 0.8f}) {
        const Platform::Vec3 point = path->GetPoint(path->totalDistance * along, {}).position;
        const Platform::Vec2 p = ScreenPixel(pathObject.TransformPoint(point));
        const auto [r, g, b] = At(static_cast<int>(p.x), static_cast<int>(p.y));
        EXPECT_GT(r, g) << "sand, not grass, at " << along;
        EXPECT_GT(r, 0.6f) << along;
        EXPECT_LT(b, r - 0.15f) << along;
    }

    // A quarter and three quarters into the reeds' 1.8 s cycle their tops lean to opposite sides.
    const Platform::MeshRenderer* reed = Find<Platform::MeshRenderer>("reed_1");
    ASSERT_NE(reed, nullptr);
    const Platform::SceneObject& stalk = reed->GetSceneObject();
    const Platform::Vec2 top =
        ScreenPixel(stalk.Position() + Platform::Vec3{0.0f, stalk.LossyScale().y, 0.0f});
    const float leaning = ReedCentroidX(top, 20);
    PlayUntil(1.35f);
    const float back = ReedCentroidX(top, 20);
    EXPECT_GT(std::abs(leaning - back), 6.0f) << leaning << " then " << back;
}

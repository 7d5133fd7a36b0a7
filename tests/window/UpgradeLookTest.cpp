// The upgrade celebration in the game itself: a rope upgrade taken as the upgrade pole announces it on the
// bus (the camera effect, a light pulse, the analytics milestone) plays the gold overlay over the whole
// screen and the field-of-view beat, which draws the world smaller about the screen's centre. Both are
// read back from the frame a tenth of a second in, against the frame drawn just before: the zoom and the
// tint that map one onto the other, away from the hero and the burst. Once the celebration is over the frame
// is the one before again. Skips when no window can be opened.
#include <cmath>
#include <numbers>
#include <vector>

#include "GameWindowFixture.h"
#include "framework/event/GameEvent.h"
#include "framework/haptics/HapticsType.h"
#include "game/presentation/CameraVFXComponent.h"
#include "game/progression/QuestUIComponent.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// How one frame maps onto another: the world scaled about the screen's centre, then laid under a uniform
// see-through colour: out = (1 - opacity) * in + opacity * colour, per channel.
struct Mapping {
    double scale = 1.0;
    double correlation = 0.0;
    double opacity = 0.0;
};

struct UpgradeLook : GameWindowFixture {
    void SetUp() override {
        GameWindowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        game.Frames(40, FRAME);
        // The comparison is of the world alone: the quest panel is taken off the interface.
        for (Kelbrin::EntityComponent* holder :
             game->scenes().FindObjectsOfType<Kelbrin::EntityComponent>()) {
            Tavrilo::QuestUIComponent* panel = nullptr;
            if (holder->TryGetComponentRaw(panel)) {
                holder->GetSceneObject().SetActive(false);
            }
        }
        game.Frames(1, FRAME);
    }
    std::vector<unsigned char> Shoot() {
        renderer->RenderFrame(game->scenes());
        return renderer->ReadPixels(width, height);
    }
    // The pixels compared: every second one of the world between the interface's top and bottom strips,
    // clear of the hero at the centre and of the burst (its particles fly at random).
    std::vector<std::pair<int, int>> Ring(Platform::Vec2 burst) const {
        std::vector<std::pair<int, int>> ring;
        for (int y = height / 8; y < height * 7 / 8; y += 2) {
            for (int x = 0; x < width; x += 2) {
                const double fromCentre = std::hypot(x - width * 0.5, y - height * 0.5) / width;
                const double fromBurst =
                    std::hypot(x - static_cast<double>(burst.x), y - static_cast<double>(burst.y)) / width;
                if (fromCentre > 0.15 && fromBurst > 0.3) {
                    ring.emplace_back(x, y);
                }
            }
        }
        return ring;
    }
    static double Channel(const Rgb& c, int channel) {
        return 255.0 * (channel == 0 ? c.r : channel == 1 ? c.g : c.b);
    }
    // Finds the scale by the luminance correlation (which a uniform overlay does not change), then the
    // opacity of colour over the scaled frame by least squares on every channel.
    Mapping Fit(const std::vector<unsigned char>& before, const std::vector<unsigned char>& after,
                Platform::Color colour) const {
        const Tavrilo::CameraVFXComponent& vfx =
            *game.ComponentNamed<Tavrilo::CameraVFXComponent>("CameraRig");
        const Platform::Vec3 burst =
            Platform::Camera::Main(game->scenes())->WorldToScreenPoint(vfx.upgradeVFXPos->Position());
        const std::vector<std::pair<int, int>> ring = Ring(window->GetScreen().ToPixels({burst.x, burst.y}));
        auto source = [&](int x, int y, double scale) {
            const double sx = width * 0.5 + (x - width * 0.5) / scale;
            const double sy = height * 0.5 + (y - height * 0.5) / scale;
            return PixelOf(before, width, height, static_cast<int>(std::lround(sx)),
                           static_cast<int>(std::lround(sy)));
        };
        Mapping best;
        best.correlation = -2.0;
        for (double scale = 0.80; scale <= 1.05; scale += 0.0025) {
            double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
            for (const auto& [x, y] : ring) {
                const double a = source(x, y, scale).Luminance();
                const double b = PixelOf(after, width, height, x, y).Luminance();
                sa += a;
                sb += b;
                saa += a * a;
                sbb += b * b;
                sab += a * b;
            }
            const double n = static_cast<double>(ring.size());
            const double correlation =
                (sab - sa * sb / n) / std::sqrt((saa - sa * sa / n) * (sbb - sb * sb / n));
            if (correlation > best.correlation) {
                best.correlation = correlation;
                best.scale = scale;
            }
        }
        const Rgb over{colour.r, colour.g, colour.b};
        double along = 0.0;
        double length = 0.0;
        for (const auto& [x, y] : ring) {
            const Rgb was = source(x, y, best.scale);
            const Rgb is = PixelOf(after, width, height, x, y);
            for (int channel = 0; channel < 3; ++channel) {
                const double towards = Channel(over, channel) - Channel(was, channel);
                along += (Channel(is, channel) - Channel(was, channel)) * towards;
                length += towards * towards;
            }
        }
        best.opacity = along / length;
        return best;
    }
};

TEST_F(UpgradeLook, TheRopeUpgradeTintsTheScreenGoldAndBeatsTheFieldOfViewThenBothAreGone) {
    Kelbrin::GameEvent& bus = game.Bus();
    const Tavrilo::CameraVFXComponent* vfx = game.ComponentNamed<Tavrilo::CameraVFXComponent>("CameraRig");
    ASSERT_NE(vfx, nullptr);
    const Platform::Camera& camera = *Platform::Camera::Main(game->scenes());
    const Platform::CanvasGroup& overlay = *vfx->upgradeVFXOverlay.Get();
    const Platform::Color gold = overlay.GetSceneObject().GetBehaviour<Platform::Image>()->color;
    const std::vector<unsigned char> before = Shoot();

    // What the upgrade pole raises once a level is taken.
    bus.OnPlayCameraVFXUpgrade.Raise();
    bus.onVibrate.Raise(Kelbrin::HapticsType::Light);
    bus.OnAnalytics_Event_Upgraded.Raise("upgrade.rope", 1);
    game.Frames(6, FRAME);
    ASSERT_TRUE(vfx->currentState) << "the celebration runs";
    const float fov = camera.fieldOfView;
    const double seeThrough = static_cast<double>(overlay.alpha * gold.a);
    ASSERT_GT(fov, vfx->initialFOV + 2.0f) << "a tenth of a second into the beat";
    ASSERT_GT(seeThrough, 0.2);
    const Mapping beat = Fit(before, Shoot(), gold);

    // The world drawn smaller by the widened field of view's ratio, under the gold at the overlay's opacity.
    const double expectedScale =
        std::tan(vfx->initialFOV * std::numbers::pi / 360.0) / std::tan(fov * std::numbers::pi / 360.0);
    EXPECT_NEAR(beat.scale, expectedScale, 0.01);
    EXPECT_GT(beat.correlation, 0.9);
    EXPECT_NEAR(beat.opacity, seeThrough, 0.04);

    game.Frames(30, FRAME);
    ASSERT_FALSE(vfx->currentState) << "the celebration lasts half a second";
    EXPECT_EQ(camera.fieldOfView, vfx->initialFOV);
    const Mapping after = Fit(before, Shoot(), gold);
    EXPECT_NEAR(after.scale, 1.0, 0.003);
    EXPECT_NEAR(after.opacity, 0.0, 0.02);
}

} // namespace

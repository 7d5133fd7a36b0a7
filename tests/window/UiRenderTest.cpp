/*
 * Lays out and draws the demo's interface, then checks it by reading colours back from the
 * rendered frame. Each case calls RenderAndRead before sampling, because the pixel helpers see
 * only the last frame read. Element bounds come from a separate layout pass in screen units and
 * are converted to physical pixels when sampled. Pointer input goes through the event system built
 * in SetUp, so a changed look shows only after another RenderAndRead.
 */
#include "WindowFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

using Platform::PointerDevice;
using Platform::Vec2;

namespace {

// The demo's UI over a plain dark background (a camera with no props).
struct UiRenderTest : WindowFixture {
    TavriloTest::DemoSprites sprites;
    PointerDevice pointer;
    std::unique_ptr<Platform::UiEventSystem> ui;

    void SetUp() override {
        WindowFixture::SetUp();
        // A skip in the base SetUp returns only from that function; without this check the lines
        // below would run with no open window.
        if (IsSkipped()) {
            return;
        }
        demo.camera = &scene.CreateObject("Camera").AddBehaviour<Platform::Camera>();
        demo.camera->clearColor = {0.1f, 0.1f, 0.1f, 1.0f};
        TavriloTest::BuildDemoUi(scene, sprites, demo);
        ui = std::make_unique<Platform::UiEventSystem>(scenes, pointer, window->GetScreen());
    }

    Platform::Rect BoundsOf(const Platform::Behaviour& b) {
        for (const Platform::UiElement& e :
             Platform::UiLayoutPass::Run(scenes, window->GetScreen().Size(), demo.camera)) {
            if (e.object == &b.GetSceneObject()) {
                return e.bounds;
            }
        }
        // The failure is recorded but the test runs on with an empty rectangle, in which
        // BrightPixelsIn counts nothing.
        ADD_FAILURE() << "no element for " << b.GetSceneObject().name;
        return {};
    }

    // The physical pixels inside r (in screen units) brighter than the given luminance.
    int BrightPixelsIn(Platform::Rect r, float luminance) {
        const Platform::Vec2 lo = window->GetScreen().ToPixels(r.min);
        const Platform::Vec2 hi = window->GetScreen().ToPixels(r.Max());
        int n = 0;
        // Edges are cut to whole pixels and the upper one is left out: x from 10.6 to 20.3 covers
        // columns 10 to 19.
        for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y); ++y) {
            for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); ++x) {
                n += AtPixel(x, y).Luminance() > luminance ? 1 : 0;
            }
        }
        return n;
    }
    float PixelArea(Platform::Rect r) const {
        // Scale applies to both sides, so at 0.5 a 200 by 100 box covers 5000 pixels.
        const float s = window->GetScreen().scale;
        return r.Width() * r.Height() * s * s;
    }
};

} // namespace

TEST_F(UiRenderTest, TextIsDrawnInItsLabel) {
    RenderAndRead();
    const Platform::Rect title = BoundsOf(*demo.title);
    const int lit = BrightPixelsIn(title, 0.8f);
    EXPECT_GT(lit, 500);
    // Text covers part of its box, not all of it.
    EXPECT_LT(lit, static_cast<int>(PixelArea(title)) / 2);
    EXPECT_TRUE(logged.entries.empty()) << logged.entries.front().message;
}

TEST_F(UiRenderTest, AFilledImageShowsItsFillAmount) {
    RenderAndRead();
    const Platform::Rect bar = BoundsOf(*demo.questBar);
    const float midY = bar.Center().y;
    const Rgb filled = At(bar.min.x + bar.Width() * 0.25f, midY);
    const Rgb empty = At(bar.min.x + bar.Width() * 0.75f, midY);
    EXPECT_GT(filled.r, 0.9f);
    EXPECT_GT(filled.g, 0.7f);
    EXPECT_LT(filled.b, 0.3f);
    EXPECT_LT(empty.r, 0.3f);

    demo.questBar->SetFillAmount(1.0f);
    RenderAndRead();
    EXPECT_GT(At(bar.min.x + bar.Width() * 0.75f, midY).r, 0.9f);
}

TEST_F(UiRenderTest, TheButtonReactsToAScriptedPress) {
    RenderAndRead();
    const Vec2 centre = BoundsOf(*demo.button).Center();
    // A point of the button's face away from its label.
    const Vec2 face = centre + Vec2{-260.0f, -80.0f};
    const Rgb normal = At(face.x, face.y);
    EXPECT_GT(normal.b, normal.r + 0.5f);

    pointer.Press(PointerDevice::MOUSE_ID, centre);
    RenderAndRead();
    const Rgb held = At(face.x, face.y);
    EXPECT_LT(held.b, normal.b - 0.1f);

    pointer.Release(PointerDevice::MOUSE_ID, centre);
    // No frame runs between the release and this check, so the click has to arrive during Release
    // itself.
    EXPECT_EQ(demo.clicks, 1);
    EXPECT_EQ(demo.buttonLabel->text, "Taps: 1");
    RenderAndRead();
    EXPECT_NEAR(At(face.x, face.y).b, normal.b, 0.02f);
}

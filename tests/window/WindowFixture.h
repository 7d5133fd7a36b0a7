// A hidden window with a GLES renderer, the demo's scene and pixel reads in screen units or physical pixels
// (origin at the bottom left). Cases skip when no window can be opened (no display and no xvfb-run).
#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gles/GlesRenderer.h"
#include "platform/input/PointerDevice.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/ViewSimulation.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/UiEventSystem.h"
#include "tests/window/DemoScene.h"

struct Rgb {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float Luminance() const { return 0.3f * r + 0.59f * g + 0.11f * b; }
};

// The pixel x across and y up from the bottom left of a top-down RGBA frame (clamped to the frame).
inline Rgb PixelOf(const std::vector<unsigned char>& rgba, int width, int height, int x, int y) {
    const int px = std::clamp(x, 0, width - 1);
    const int row = std::clamp(height - 1 - y, 0, height - 1);
    const std::size_t i =
        (static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(px)) * 4;
    return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f};
}

// Whether a (hidden) window can be opened here at all; cases that run the play command check it first.
inline bool CanOpenAWindow() {
    Platform::Log log(false);
    Platform::SdlWindow::Options probe;
    probe.hidden = true;
    return Platform::SdlWindow(probe, &log).IsOpen();
}

struct WindowFixture : ::testing::Test {
    Platform::Log log{false};
    Platform::LogRecorder logged{log};
    std::unique_ptr<Platform::SdlWindow> window;
    std::unique_ptr<Platform::GlesRenderer> renderer;
    Platform::SceneManager scenes;
    Platform::Scene& scene = scenes.CreateScene("test");
    TavriloTest::DemoScene demo;
    std::vector<unsigned char> pixels;
    int width = 0;
    int height = 0;

    // The window SetUp opens: hidden, at the default size unless a case asks for another.
    Platform::SdlWindow::Options windowOptions{.hidden = true};

    void SetUp() override {
        window = std::make_unique<Platform::SdlWindow>(windowOptions, &log);
        if (!window->IsOpen()) {
            GTEST_SKIP() << "no window can be opened here (no display)";
        }
        renderer = std::make_unique<Platform::GlesRenderer>(window->GetScreen(), &log);
    }

    // Steps the scene's views and draws one frame, then reads it back.
    void RenderAndRead() {
        scenes.RunPendingStarts();
        Platform::ViewSimulation::Step(scenes, 1.0f / 60.0f);
        renderer->RenderFrame(scenes);
        pixels = renderer->ReadPixels(width, height);
        ASSERT_EQ(width, window->GetScreen().pixelWidth);
        ASSERT_FALSE(pixels.empty());
    }

    // The pixel at a point in screen units.
    Rgb At(float x, float y) const {
        const Platform::Vec2 p = window->GetScreen().ToPixels({x, y});
        return AtPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    // The pixel x across and y up from the bottom left.
    Rgb AtPixel(int x, int y) const { return PixelOf(pixels, width, height, x, y); }

    Rgb AtWorld(Platform::Vec3 world) const {
        const Platform::Vec3 s = demo.camera->WorldToScreenPoint(world);
        return At(s.x, s.y);
    }
};

// A scene with one screen-space canvas of 540 x 960 pixels, and helpers to hang rectangles under it.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/render/Screen.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/UiLayoutPass.h"

struct UiFixture : ::testing::Test {
    Platform::SceneManager scenes;
    Platform::Scene& scene = scenes.CreateScene("ui");
    Platform::Screen screen = Platform::Screen::Unscaled(540, 960);
    Platform::SceneObject& canvasObject = scene.CreateObject("Canvas");
    Platform::Canvas& canvas = canvasObject.AddBehaviour<Platform::Canvas>();

    // A child of parent with a rectangle: anchors lo..hi, the given pivot, size delta and anchored position.
    Platform::LayoutRect& AddRect(Platform::SceneObject& parent, const std::string& name, Platform::Vec2 lo,
                                  Platform::Vec2 hi, Platform::Vec2 size, Platform::Vec2 anchored = {},
                                  Platform::Vec2 pivot = {0.5f, 0.5f}) {
        Platform::SceneObject& o = parent.AddChild(name);
        auto rect = std::make_unique<Platform::LayoutRect>();
        rect->anchorMin = lo;
        rect->anchorMax = hi;
        rect->sizeDelta = size;
        rect->anchoredPosition = anchored;
        rect->pivot = pivot;
        return static_cast<Platform::LayoutRect&>(o.AttachBehaviour(std::move(rect)));
    }

    std::vector<Platform::UiElement> Layout() {
        return Platform::UiLayoutPass::Run(scenes, screen.Size(), nullptr);
    }
};

// A scene built in code for the renderer's window tests: a patch of hub ground with trees, rocks, a house
// and a hero, a sun, the main camera looking down at 45 degrees, a rope, a trail and a dust effect, and a
// UI canvas with a title, a filled quest bar and a button that counts its clicks.
#pragma once

#include "platform/render/Sprite.h"

namespace Platform {
class Button;
class Camera;
class Image;
class Scene;
class SceneObject;
class TextLabel;
} // namespace Platform

namespace TavriloTest {

struct DemoScene {
    Platform::Camera* camera = nullptr;
    Platform::SceneObject* house = nullptr;
    Platform::SceneObject* hero = nullptr;
    Platform::TextLabel* title = nullptr;
    Platform::Image* questBar = nullptr;
    Platform::Button* button = nullptr;
    Platform::TextLabel* buttonLabel = nullptr;
    int clicks = 0;
};

// The sprites the demo's UI uses; they must outlive the scene.
struct DemoSprites {
    Platform::Sprite round{"round", Platform::Sprite::Shape::Circle, Platform::Color::White(), ""};
    Platform::Sprite panel{"panel", Platform::Sprite::Shape::RoundedSquare, Platform::Color::White(), ""};
};

// Fills scene with the 3D props and light and the camera.
void BuildDemoWorld(Platform::Scene& scene, DemoScene& out);
// Adds the UI canvas; the button's click count goes to out.clicks and its label.
void BuildDemoUi(Platform::Scene& scene, const DemoSprites& sprites, DemoScene& out);

} // namespace TavriloTest

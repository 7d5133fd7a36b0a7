/*
 * Builds a small 3D world and a UI canvas in code and hands the caller pointers to the objects
 * worth checking. The world and the UI are built by separate functions that fill different fields
 * of the same DemoScene, and neither reads what the other wrote. Small helpers create the repeated
 * pieces, a coloured shape under a parent and a rectangle at an anchor point. The button's
 * listener goes on using the DemoScene after the build has returned.
 */
#include "tests/window/DemoScene.h"

#include <string>

#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RopeView.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/TextLabel.h"

namespace TavriloTest {

namespace {

using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;
using Platform::Vec3;

// Position and scale are local to the parent, so a prop moves as one when its root moves. The new
// child is returned for callers that need to refer to it later, as the rope does.
SceneObject& Part(SceneObject& parent, const char* name, const char* shape, Vec3 position, Vec3 scale,
                  Color color) {
    SceneObject& o = parent.AddChild(name);
    o.SetLocalPosition(position);
    o.SetLocalScale(scale);
    o.AddBehaviour<Platform::MeshFilter>().shape = shape;
    o.AddBehaviour<Platform::MeshRenderer>().GetMaterial().SetColor("_Color", color);
    return o;
}

// Heights follow the height argument while widths stay fixed. For height 3 the trunk sits at y
// 0.75 with a y scale of 1.5, and the crown at y 2.25 with a y scale of 2.4.
void Tree(Platform::Scene& scene, Vec3 at, float height) {
    SceneObject& tree = scene.CreateObject("Tree");
    tree.SetPosition(at);
    Part(tree, "Trunk", "cylinder", {0, height * 0.25f, 0}, {0.35f, height * 0.5f, 0.35f},
         {0.45f, 0.30f, 0.18f});
    Part(tree, "Crown", "cone", {0, height * 0.75f, 0}, {1.6f, height * 0.8f, 1.6f}, {0.16f, 0.55f, 0.22f});
}

// Both anchors get the same point, so size is the rectangle's own size and position its offset
// from that point of the parent.
Platform::LayoutRect& Rect(SceneObject& parent, const char* name, Vec2 anchor, Vec2 size, Vec2 position) {
    SceneObject& o = parent.AddChild(name);
    auto rect = std::make_unique<Platform::LayoutRect>();
    rect->anchorMin = anchor;
    rect->anchorMax = anchor;
    rect->sizeDelta = size;
    rect->anchoredPosition = position;
    // The object takes ownership here and rect is left empty, so callers must use the returned
    // reference. The cast holds because the behaviour attached is the LayoutRect made above.
    return static_cast<Platform::LayoutRect&>(o.AttachBehaviour(std::move(rect)));
}

} // namespace

void BuildDemoWorld(Platform::Scene& scene, DemoScene& out) {
    SceneObject& ground = scene.CreateObject("Ground");
    ground.SetLocalScale({160, 1, 160});
    ground.AddBehaviour<Platform::MeshFilter>().shape = "plane";
    ground.AddBehaviour<Platform::MeshRenderer>().GetMaterial().SetColor("_Color", {0.42f, 0.68f, 0.33f});

    Tree(scene, {-3.0f, 0, 3.0f}, 3.0f);
    Tree(scene, {3.5f, 0, 4.5f}, 3.6f);
    Tree(scene, {-4.5f, 0, -1.0f}, 2.6f);
    for (const Vec3 at : {Vec3{2.5f, 0.25f, -1.5f}, Vec3{-1.5f, 0.2f, -3.0f}}) {
        SceneObject& rock = scene.CreateObject("Rock");
        rock.SetPosition(at);
        Part(rock, "Stone", "rock", {}, {1.2f, 1.0f, 1.2f}, {0.55f, 0.55f, 0.58f});
    }

    SceneObject& house = scene.CreateObject("House");
    house.SetPosition({0.5f, 0, 6.0f});
    Part(house, "Walls", "box", {0, 1.0f, 0}, {3.0f, 2.0f, 2.5f}, {0.85f, 0.25f, 0.20f});
    Part(house, "Roof", "pyramid", {0, 2.6f, 0}, {3.4f, 1.2f, 2.9f}, {0.35f, 0.22f, 0.15f});
    out.house = &house;

    SceneObject& hero = scene.CreateObject("Hero");
    Part(hero, "Body", "capsule", {0, 0.8f, 0}, {0.6f, 0.4f, 0.6f}, {0.20f, 0.45f, 0.90f});
    Part(hero, "Head", "sphere", {0, 1.45f, 0}, {0.5f, 0.5f, 0.5f}, {0.98f, 0.82f, 0.65f});
    // The weight hangs under the hero, as does the rope's start below, so moving the hero carries
    // both rope ends along.
    SceneObject& weight =
        Part(hero, "Weight", "sphere", {1.6f, 0.9f, 0.4f}, {0.45f, 0.45f, 0.45f}, {0.3f, 0.3f, 0.35f});
    auto& rope = hero.AddBehaviour<Platform::RopeView>();
    rope.startObject = &hero.AddChild("RopeStart");
    rope.startObject->SetLocalPosition({0.2f, 1.0f, 0.0f});
    rope.endObject = &weight;
    out.hero = &hero;

    SceneObject& dust = hero.AddChild("Dust");
    auto& fx = dust.AddBehaviour<Platform::ParticleEffect>();
    fx.looping = true;
    fx.rateOverTime = 20.0f;
    fx.startColor = {0.9f, 0.85f, 0.7f, 0.8f};
    fx.gravityModifier = -0.05f;

    SceneObject& sun = scene.CreateObject("Sun");
    sun.SetRotation(Platform::Quat::Euler(50.0f, -30.0f, 0.0f));
    sun.AddBehaviour<Platform::DirectionalLight>();

    SceneObject& cameraObject = scene.CreateObject("Main Camera");
    // Pitched down 45 degrees from height 11 at z -9, the view's centre meets the ground at z 2,
    // between the hero at the origin and the house at z 6.
    cameraObject.SetPositionAndRotation({0, 11.0f, -9.0f}, Platform::Quat::Euler(45.0f, 0.0f, 0.0f));
    out.camera = &cameraObject.AddBehaviour<Platform::Camera>();
}

// Laid out on the 1080 x 1920 reference screen.
void BuildDemoUi(Platform::Scene& scene, const DemoSprites& sprites, DemoScene& out) {
    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddBehaviour<Platform::Canvas>();

    Platform::LayoutRect& title = Rect(canvas, "Title", {0.5f, 1.0f}, {1000, 180}, {0, -160});
    out.title = &title.GetSceneObject().AddBehaviour<Platform::TextLabel>();
    out.title->text = "<b>Tavrilo</b> <size=60%>demo</size>";
    out.title->fontSize = 128.0f;

    Platform::LayoutRect& back = Rect(canvas, "QuestBarBack", {0.5f, 1.0f}, {840, 72}, {0, -340});
    auto& backImage = back.GetSceneObject().AddBehaviour<Platform::Image>();
    backImage.color = {0.1f, 0.1f, 0.1f, 0.6f};
    backImage.sprite = &sprites.panel;
    // Same size as its parent and centred on it, so a full bar would cover the backing exactly.
    Platform::LayoutRect& fill = Rect(back.GetSceneObject(), "Fill", {0.5f, 0.5f}, {840, 72}, {0, 0});
    out.questBar = &fill.GetSceneObject().AddBehaviour<Platform::Image>();
    out.questBar->color = {1.0f, 0.8f, 0.1f, 1.0f};
    out.questBar->type = Platform::Image::Type::Filled;
    out.questBar->SetFillAmount(0.5f);

    Platform::LayoutRect& button = Rect(canvas, "Button", {0.5f, 0.0f}, {600, 200}, {0, 280});
    button.GetSceneObject().AddBehaviour<Platform::Image>().color = {0.15f, 0.55f, 0.95f, 1.0f};
    out.button = &button.GetSceneObject().AddBehaviour<Platform::Button>();
    Platform::LayoutRect& label = Rect(button.GetSceneObject(), "Label", {0.5f, 0.5f}, {600, 200}, {0, 0});
    out.buttonLabel = &label.GetSceneObject().AddBehaviour<Platform::TextLabel>();
    out.buttonLabel->text = "Tap me";
    out.buttonLabel->fontSize = 80.0f;
    // The listener holds out by reference, so the DemoScene must stay alive and in place while the
    // button can be clicked; a copy would not see the count. The first click on a fresh one gives
    // "Taps: 1".
    out.button->AddListener([&out] {
        ++out.clicks;
        out.buttonLabel->text = "Taps: " + std::to_string(out.clicks);
    });
}

} // namespace TavriloTest

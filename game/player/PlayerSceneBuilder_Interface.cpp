// The camera rig, the tutorial arrow and the player's interface: the virtual pad (a ring with a knob,
// shown under the finger) and the swipe hint.
#include "framework/ecs/EntityComponent.h"
#include "game/player/CameraComponent.h"
#include "game/player/PlayerSceneBuilder.h"
#include "game/player/SwipeToMoveCanvas.h"
#include "game/player/TutorialArrow.h"
#include "game/player/TutorialArrowComponent.h"
#include "game/player/VirtualPadComponent.h"
#include "platform/animation/AnimationController.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/TextLabel.h"

namespace Tavrilo {

namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Platform::Vec3;

// The rig sits 14 units above the player and 10 behind it along the camera's view.
constexpr Vec3 CAMERA_OFFSET{7.07f, 14.0f, -7.07f};
// Pad base and knob diameters, in screen units.
constexpr float PAD_SIZE = 260.0f;
constexpr float KNOB_SIZE = 110.0f;
constexpr float ARROW_ALPHA = 0.8f;

// Created on the first call and kept until the program ends, so every disc can hold its address.
const Platform::Sprite& RingSprite() {
    static const Platform::Sprite ring{"pad_ring", Platform::Sprite::Shape::Circle, {1, 1, 1, 1}, ""};
    return ring;
}

// With both anchors at the same point the rectangle does not stretch with its parent, so sizeDelta
// is its whole size and position is its offset from that point.
Platform::LayoutRect& Rect(SceneObject& parent, const char* name, Vec2 anchor, Vec2 size, Vec2 position) {
    SceneObject& o = parent.AddChild(name);
    auto& rect = o.AddBehaviour<Platform::LayoutRect>();
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    rect.sizeDelta = size;
    rect.anchoredPosition = position;
    return rect;
}

// Not a raycast target, so the pad's pictures never catch the pointer that is steering them.
Platform::Image& Disc(Platform::LayoutRect& rect, Platform::Color color) {
    auto& image = rect.GetSceneObject().AddBehaviour<Platform::Image>();
    image.sprite = &RingSprite();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

} // namespace

// Adds a canvas only when ui has none, so an authored one is kept. The returned hint is owned by
// ui and is meant to be passed on to BuildPlayer.
SwipeToMoveCanvas* PlayerSceneBuilder::BuildInterface(SceneObject& ui) {
    if (ui.GetBehaviour<Platform::Canvas>() == nullptr) {
        ui.AddBehaviour<Platform::Canvas>();
    }

    // The pad entity stays on; only its base is switched.
    Platform::LayoutRect& padRoot = Rect(ui, "pad", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // The root has no size and sits in the corner of ui, so the base's position counts from that
    // corner.
    Platform::LayoutRect& base =
        Rect(padRoot.GetSceneObject(), "base", {0.0f, 0.0f}, {PAD_SIZE, PAD_SIZE}, {});
    Disc(base, {1.0f, 1.0f, 1.0f, 0.35f});
    // Anchored to the base's middle, so a zero offset is the rest position. The knob can move 260
    // / 2 - 110 / 2 = 75 units before its edge meets the base's edge.
    Platform::LayoutRect& knob =
        Rect(base.GetSceneObject(), "knob", {0.5f, 0.5f}, {KNOB_SIZE, KNOB_SIZE}, {});
    Disc(knob, {1.0f, 1.0f, 1.0f, 0.9f});
    // The knob is a child of the base and is hidden with it, while the entity on the root stays
    // active.
    base.GetSceneObject().SetActive(false);
    auto& padEntity = padRoot.GetSceneObject().AddBehaviour<Kelbrin::EntityComponent>();
    auto& pad = padEntity.Add<VirtualPadComponent>();
    pad.panel = &base;
    pad.pad = &knob;
    // "pop": out to 1.1 and back to 1.
    pad.showCurve =
        Platform::Curve{{{0.0f, 0.0f, 0.0f, 3.0f}, {0.6f, 1.1f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}};
    padRoot.GetSceneObject().AddBehaviour<Kelbrin::AutoInitializeEntityComponent>();

    // Anchored to the middle of the lower edge and raised by 220, so it stays centred at any
    // screen width.
    Platform::LayoutRect& hintRect = Rect(ui, "swipe_hint", {0.5f, 0.0f}, {480.0f, 90.0f}, {0.0f, 220.0f});
    SceneObject& hintObject = hintRect.GetSceneObject();
    // The hint starts in its shown state; PlayerTutorialSystem::StartGame later decides whether
    // the object is active at all.
    hintObject.AddBehaviour<Platform::AnimationController>().SetBool(SwipeToMoveCanvas::show_parameter, true);
    auto& label = hintObject.AddBehaviour<Platform::TextLabel>();
    label.text = "Swipe to move";
    label.fontSize = 44.0f;
    return &hintObject.AddBehaviour<SwipeToMoveCanvas>();
}

// The angles follow from the offset. A yaw of -45 looks along about (-0.71, 0.71) in x and z, and
// the offset (7.07, -7.07) lies 10 units the opposite way. At 14 units up, the pitch towards the
// player is atan(14 / 10), about 54.5 degrees. Changing the offset alone would move the player
// away from the middle of the view.
std::unique_ptr<SceneObject> PlayerSceneBuilder::BuildCameraRig() {
    auto rig = std::make_unique<SceneObject>("CameraRig");
    rig->SetLocalPosition(CAMERA_OFFSET);
    rig->SetLocalEulerAngles({CAMERA_PITCH, CAMERA_YAW, 0.0f});
    rig->AddBehaviour<Platform::Camera>().fieldOfView = 60.0f;
    auto& holder = rig->AddBehaviour<Kelbrin::EntityComponent>();
    auto& camera = holder.Add<CameraComponent>();
    // The same offset as the start position, so with the player at the origin the rig already
    // stands where the offset puts it.
    camera.posOffset = CAMERA_OFFSET;
    camera.followSpeed = 1.0f;
    rig->AddBehaviour<Kelbrin::AutoInitializeEntityComponent>();
    return rig;
}

// The entity sits on the holder and the visible arrow on its child, so the arrow can be moved or
// hidden without touching the entity. The child is raised by 0.05 to lie just above the holder's
// origin.
std::unique_ptr<SceneObject> PlayerSceneBuilder::BuildTutorialArrow() {
    auto holderObject = std::make_unique<SceneObject>("TutorialArrowHolder");
    SceneObject& arrowObject = holderObject->AddChild("arrow");
    arrowObject.SetLocalPosition({0.0f, 0.05f, 0.0f});
    arrowObject.AddBehaviour<Platform::MeshFilter>().shape = "arrow";
    auto& renderer = arrowObject.AddBehaviour<Platform::MeshRenderer>();
    renderer.GetMaterial().SetColor(TutorialArrow::COLOR, {1.0f, 0.85f, 0.2f, ARROW_ALPHA});
    auto& arrow = arrowObject.AddBehaviour<TutorialArrow>();
    arrow.mr = &renderer;
    auto& holder = holderObject->AddBehaviour<Kelbrin::EntityComponent>();
    holder.Add<TutorialArrowComponent>().arrow = &arrow;
    holderObject->AddBehaviour<Kelbrin::AutoInitializeEntityComponent>();
    return holderObject;
}

} // namespace Tavrilo

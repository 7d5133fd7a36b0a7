// Builds the player's objects of the base scene in code: the player entity with its body, its child
// points and its low-poly hero skin, the camera rig looking down at it, the tutorial arrow and the
// interface pieces of the player (the virtual pad and the swipe hint). Content files can take this over
// without touching the systems.
#pragma once

#include <memory>

#include "platform/scene/SceneObject.h"

namespace Tavrilo {

class SwipeToMoveCanvas;

class PlayerSceneBuilder {
public:
    // The rig's offset from the player: the camera looks down along the 45-degree pad's forward.
    static constexpr float CAMERA_YAW = -45.0f;
    static constexpr float CAMERA_PITCH = 54.5f;

    // Adds the pad entity and the swipe hint to the UI root (made a canvas in screen pixels); returns the
    // hint.
    static SwipeToMoveCanvas* BuildInterface(Platform::SceneObject& ui);
    // The player entity; swipeHint is the hint its tutorial hides.
    static std::unique_ptr<Platform::SceneObject> BuildPlayer(SwipeToMoveCanvas* swipeHint);
    // The camera rig: the main camera itself, following the player.
    static std::unique_ptr<Platform::SceneObject> BuildCameraRig();
    // The holder of the tutorial arrow, with the arrow as its child.
    static std::unique_ptr<Platform::SceneObject> BuildTutorialArrow();

private:
    // The hero skin under modelParent: body, head, arms and legs from primitives, with its controller
    // and animation relay.
    static Platform::SceneObject& BuildHeroSkin(Platform::SceneObject& modelParent);
};

} // namespace Tavrilo

// What the physics needs of a camera to turn screen points into rays: its world pose, vertical field of
// view and clip distance, and the screen in pixels (origin bottom left, y up). The camera looks along its
// forward axis (+z), its up axis is +y. The render layer fills one in from its camera behaviour.
#pragma once

#include "platform/math/Quat.h"
#include "platform/math/Ray.h"
#include "platform/math/Vec2.h"

namespace Platform {

struct CameraView {
    Vec3 position;
    Quat rotation;
    // Vertical, in degrees.
    float fieldOfView = 60.0f;
    float nearClip = 0.3f;
    int pixelWidth = 1;
    int pixelHeight = 1;

    // The ray from the near plane through a screen point, in pixels from the bottom left.
    Ray ScreenPointToRay(Vec2 screen) const;
    // The screen point of a world point: x, y in pixels from the bottom left, z the depth along forward.
    Vec3 WorldToScreenPoint(Vec3 world) const;
};

} // namespace Platform

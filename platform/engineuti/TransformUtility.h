// Changes of one axis of a scene object's world position, local position or local Euler angles (set to a
// value or add to it: 18 operations), and the turn of a 2D object about its forward axis towards a point.
#pragma once

#include "platform/math/Vec3.h"
#include "platform/scene/SceneObject.h"

namespace Morvalt::EngineUti::TransformUtility {

enum class Axis { X, Y, Z };

void SetPositionX(Platform::SceneObject& o, float value);
void SetPositionY(Platform::SceneObject& o, float value);
void SetPositionZ(Platform::SceneObject& o, float value);
void AddPositionX(Platform::SceneObject& o, float value);
void AddPositionY(Platform::SceneObject& o, float value);
void AddPositionZ(Platform::SceneObject& o, float value);
void SetLocalPositionX(Platform::SceneObject& o, float value);
void SetLocalPositionY(Platform::SceneObject& o, float value);
void SetLocalPositionZ(Platform::SceneObject& o, float value);
void AddLocalPositionX(Platform::SceneObject& o, float value);
void AddLocalPositionY(Platform::SceneObject& o, float value);
void AddLocalPositionZ(Platform::SceneObject& o, float value);
void SetLocalEulerAnglesX(Platform::SceneObject& o, float degrees);
void SetLocalEulerAnglesY(Platform::SceneObject& o, float degrees);
void SetLocalEulerAnglesZ(Platform::SceneObject& o, float degrees);
void AddLocalEulerAnglesX(Platform::SceneObject& o, float degrees);
void AddLocalEulerAnglesY(Platform::SceneObject& o, float degrees);
void AddLocalEulerAnglesZ(Platform::SceneObject& o, float degrees);

// Turns a 2D object (in the xy plane) about its forward axis so that its right axis points at target,
// plus angleOffset degrees.
void Look2D(Platform::SceneObject& transform, Platform::Vec3 target, float angleOffset = 0.0f);

} // namespace Morvalt::EngineUti::TransformUtility

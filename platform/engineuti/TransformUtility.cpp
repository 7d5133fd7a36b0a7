/*
 * Changes one component of a scene object's position or angles by reading the whole vector,
 * altering one part and writing it all back. The public setters and adders are thin calls to
 * World, Local or Euler, which share With for the arithmetic. Look2D stands apart and replaces the
 * rotation as a whole.
 */
#include "platform/engineuti/TransformUtility.h"

#include <cmath>

namespace Morvalt::EngineUti::TransformUtility {

namespace {

// v is a copy and part refers into it, so the caller's vector is untouched. Y with 5 turns {1, 2,
// 3} into {1, 7, 3} when add is true and {1, 5, 3} when it is false.
Platform::Vec3 With(Platform::Vec3 v, Axis axis, float value, bool add) {
    float& part = axis == Axis::X ? v.x : (axis == Axis::Y ? v.y : v.z);
    part = add ? part + value : value;
    return v;
}

void World(Platform::SceneObject& o, Axis axis, float value, bool add) {
    o.SetPosition(With(o.Position(), axis, value, add));
}
void Local(Platform::SceneObject& o, Axis axis, float value, bool add) {
    o.SetLocalPosition(With(o.LocalPosition(), axis, value, add));
}
// The two other angles go back as LocalEulerAngles reported them. Sums are not wrapped here: 350
// plus 20 is passed on as 370.
void Euler(Platform::SceneObject& o, Axis axis, float value, bool add) {
    o.SetLocalEulerAngles(With(o.LocalEulerAngles(), axis, value, add));
}

} // namespace

void SetPositionX(Platform::SceneObject& o, float value) {
    World(o, Axis::X, value, false);
}
void SetPositionY(Platform::SceneObject& o, float value) {
    World(o, Axis::Y, value, false);
}
void SetPositionZ(Platform::SceneObject& o, float value) {
    World(o, Axis::Z, value, false);
}
void AddPositionX(Platform::SceneObject& o, float value) {
    World(o, Axis::X, value, true);
}
void AddPositionY(Platform::SceneObject& o, float value) {
    World(o, Axis::Y, value, true);
}
void AddPositionZ(Platform::SceneObject& o, float value) {
    World(o, Axis::Z, value, true);
}
void SetLocalPositionX(Platform::SceneObject& o, float value) {
    Local(o, Axis::X, value, false);
}
void SetLocalPositionY(Platform::SceneObject& o, float value) {
    Local(o, Axis::Y, value, false);
}
void SetLocalPositionZ(Platform::SceneObject& o, float value) {
    Local(o, Axis::Z, value, false);
}
void AddLocalPositionX(Platform::SceneObject& o, float value) {
    Local(o, Axis::X, value, true);
}
void AddLocalPositionY(Platform::SceneObject& o, float value) {
    Local(o, Axis::Y, value, true);
}
void AddLocalPositionZ(Platform::SceneObject& o, float value) {
    Local(o, Axis::Z, value, true);
}
void SetLocalEulerAnglesX(Platform::SceneObject& o, float degrees) {
    Euler(o, Axis::X, degrees, false);
}
void SetLocalEulerAnglesY(Platform::SceneObject& o, float degrees) {
    Euler(o, Axis::Y, degrees, false);
}
void SetLocalEulerAnglesZ(Platform::SceneObject& o, float degrees) {
    Euler(o, Axis::Z, degrees, false);
}
void AddLocalEulerAnglesX(Platform::SceneObject& o, float degrees) {
    Euler(o, Axis::X, degrees, true);
}
void AddLocalEulerAnglesY(Platform::SceneObject& o, float degrees) {
    Euler(o, Axis::Y, degrees, true);
}
void AddLocalEulerAnglesZ(Platform::SceneObject& o, float degrees) {
    Euler(o, Axis::Z, degrees, true);
}

// The angle is measured from the x axis and 57.29578 turns radians into degrees: a target straight
// above gives 90, and an offset of -90 brings that to 0. The z difference plays no part. With the
// target at the object's own x and y, atan2 yields 0 for positive zeros, leaving just the offset.
void Look2D(Platform::SceneObject& transform, Platform::Vec3 target, float angleOffset) {
    const Platform::Vec3 d = target - transform.Position();
    const float angle = std::atan2(d.y, d.x) * 57.29578f + angleOffset;
    transform.SetRotation(Platform::Quat::AngleAxis(angle, Platform::Vec3::Forward()));
}

} // namespace Morvalt::EngineUti::TransformUtility

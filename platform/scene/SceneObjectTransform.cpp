// The transform half of SceneObject: local and world poses and the operations built on them.
#include <algorithm>

#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "util/Assert.h"

namespace Platform {

namespace {

// Pose versions come from one counter, so a change anywhere up the chain yields a larger number than any
// version seen before.
std::uint64_t& PoseCounter() {
    static std::uint64_t counter = 0;
    return counter;
}

// A scale of 0 flattens its axis and has no inverse, so the result is 0 rather than infinity or
// NaN: 6 / 2 gives 3, 6 / 0 gives 0.
float SafeDivide(float a, float b) {
    return b == 0.0f ? 0.0f : a / b;
}

} // namespace

// Callers store the new pose first. A dormant object still gets a new version but reports nothing,
// because it has no scene manager.
void SceneObject::MarkPoseChanged() {
    ownPoseVersion_ = ++PoseCounter();
    if (poseWatches_ != 0 && scene_ != nullptr) {
        scene_->Manager().ReportWatchedPoseChange(*this);
    }
}

void SceneObject::RemovePoseWatch() {
    // The count is unsigned, so a removal at 0 would wrap to the largest value and leave the
    // object watched.
    MORVALT_ASSERT(poseWatches_ > 0, "a pose watch was removed that was never added");
    --poseWatches_;
}

// A change is not pushed down to descendants, so the chain is walked on each read. Own version 4
// under a parent at 9 gives 9; if this object then moves, its new number exceeds 9.
std::uint64_t SceneObject::PoseVersion() const {
    std::uint64_t version = ownPoseVersion_;
    for (const SceneObject* p = parent_; p != nullptr; p = p->parent_) {
        version = std::max(version, p->ownPoseVersion_);
    }
    return version;
}

void SceneObject::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkPoseChanged();
}

void SceneObject::SetLocalRotation(Quat q) {
    localRotation_ = q;
    MarkPoseChanged();
}

void SceneObject::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkPoseChanged();
}

void SceneObject::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    localPosition_ = position;
    localRotation_ = rotation;
    localScale_ = scale;
    MarkPoseChanged();
}

// Recurses up the chain together with TransformPoint and ends at the root. Under an unrotated
// parent at x = 10 with scale 2, local x = 1 gives 12.
Vec3 SceneObject::Position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void SceneObject::SetPosition(Vec3 worldPosition) {
    SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(worldPosition) : worldPosition);
}

Quat SceneObject::Rotation() const {
    return parent_ != nullptr ? parent_->Rotation() * localRotation_ : localRotation_;
}

void SceneObject::SetRotation(Quat worldRotation) {
    // Solves world = parent * local for local, so the parent's inverse must stand on the left.
    SetLocalRotation(parent_ != nullptr ? (parent_->Rotation().Inverse() * worldRotation).Normalized()
                                        : worldRotation);
}

void SceneObject::SetPositionAndRotation(Vec3 worldPosition, Quat worldRotation) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
}

Vec3 SceneObject::LossyScale() const {
    return parent_ != nullptr ? Vec3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

Vec3 SceneObject::TransformPoint(Vec3 localPoint) const {
    return Position() + Rotation() * Vec3::Scale(LossyScale(), localPoint);
}

// Undoes TransformPoint in reverse order: translation, rotation, then scale. Unrotated at x = 10
// with scale 2, world x = 14 gives 4 / 2 = 2.
Vec3 SceneObject::InverseTransformPoint(Vec3 worldPoint) const {
    const Vec3 v = Rotation().Inverse() * (worldPoint - Position());
    const Vec3 s = LossyScale();
    return {SafeDivide(v.x, s.x), SafeDivide(v.y, s.y), SafeDivide(v.z, s.z)};
}

void SceneObject::LookAt(Vec3 worldTarget, Vec3 worldUp) {
    Quat q;
    if (Quat::TryLookRotation(worldTarget - Position(), worldUp, q)) {
        SetRotation(q);
    }
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float deg) {
    const Quat q = Quat::AngleAxis(deg, axis);
    // Turns the offset from the point and adds it back, so an object at the point itself stays
    // there and only rotates.
    SetPosition(point + q * (Position() - point));
    SetRotation((q * Rotation()).Normalized());
}

void SceneObject::RotateSelf(Vec3 eulerDeg) {
    // Normalizing keeps rounding errors of many small turns from building up.
    SetLocalRotation((localRotation_ * Quat::Euler(eulerDeg)).Normalized());
}

} // namespace Platform

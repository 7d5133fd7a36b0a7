/*
 * Keeps two step poses per object, keyed by address, and blends them only when a drawn pose is
 * asked for. RecordStep shifts each entry along by one step and drops those it did not touch. The
 * drawing calls go through FindCarrier, which walks up the parents to a usable entry, then carry
 * the pose or point over from that entry's step pose to its blended one. Scene objects are only
 * read here.
 */
#include "platform/render/PoseInterpolation.h"

#include "platform/physics/PhysicsBody.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"

namespace Platform {

void PoseInterpolation::RecordStep(const SceneManager& scenes) {
    // Advanced first, so that Record stamps entries with the new number and the erase below can
    // tell them from older ones.
    ++step_;
    scenes.ForEachEnabled<PhysicsBody>([this](const PhysicsBody& body) {
        if (!body.IsKinematic()) {
            Record(body.GetSceneObject());
        }
    });
    if (const Camera* camera = Camera::Main(scenes)) {
        Record(camera->GetSceneObject());
    }
    // What was not recorded this step (destroyed, switched off, made kinematic) is drawn where it is.
    std::erase_if(recorded_, [this](const auto& entry) { return entry.second.step != step_; });
}

void PoseInterpolation::Record(const SceneObject& object) {
    const Vec3 position = object.Position();
    const Quat rotation = object.Rotation();
    auto [it, added] = recorded_.try_emplace(&object);
    Recorded& r = it->second;
    // A new entry, or an object deleted and another built at its address: no step before this one.
    if (added || r.object.Get() != &object) {
        r.object = &object;
        r.position = position;
        r.rotation = rotation;
    }
    // For an entry just filled above, both poses come out equal, so an object's first step is
    // drawn with no blend.
    r.previousPosition = r.position;
    r.previousRotation = r.rotation;
    r.position = position;
    r.rotation = rotation;
    r.poseVersion = object.PoseVersion();
    r.step = step_;
}

bool PoseInterpolation::FindCarrier(const SceneObject& object, Carrier& carrier) const {
    for (const SceneObject* o = &object; o != nullptr; o = o->Parent()) {
        const auto it = recorded_.find(o);
        // A stale entry left at a reused address counts as none, and the walk goes on to the
        // parent.
        if (it == recorded_.end() || it->second.object.Get() != o) {
            continue;
        }
        const Recorded& r = it->second;
        if (r.poseVersion != o->PoseVersion()) {
            // Moved since the step by something other than the physics: drawn where it is.
            return false;
        }
        carrier.position = r.position;
        carrier.rotation = r.rotation;
        carrier.drawn.position = Vec3::Lerp(r.previousPosition, r.position, fraction_);
        carrier.drawn.rotation = Quat::LerpNormalized(r.previousRotation, r.rotation, fraction_);
        return true;
    }
    return false;
}

DrawnPose PoseInterpolation::Drawn(const SceneObject& object) const {
    const Vec3 position = object.Position();
    const Quat rotation = object.Rotation();
    Carrier c;
    if (!FindCarrier(object, c)) {
        return {position, rotation};
    }
    // Undoing the step rotation gives the offset in the carrier's own axes, which is then
    // reapplied at the drawn pose. Without rotation, a carrier at x = 10 drawn at 9.5 puts a child
    // at 12 at 11.5.
    const Quat back = c.rotation.Inverse();
    return {c.drawn.position + c.drawn.rotation * (back * (position - c.position)),
            (c.drawn.rotation * back * rotation).Normalized()};
}

Vec3 PoseInterpolation::DrawnPoint(const SceneObject& object, Vec3 worldPoint) const {
    Carrier c;
    if (!FindCarrier(object, c)) {
        return worldPoint;
    }
    return c.drawn.position + c.drawn.rotation * (c.rotation.Inverse() * (worldPoint - c.position));
}

DrawnPose DrawnPoseOf(const PoseInterpolation* poses, const SceneObject& object) {
    return poses != nullptr ? poses->Drawn(object) : DrawnPose{object.Position(), object.Rotation()};
}

Vec3 DrawnPointOf(const PoseInterpolation* poses, const SceneObject& object, Vec3 worldPoint) {
    return poses != nullptr ? poses->DrawnPoint(object, worldPoint) : worldPoint;
}

} // namespace Platform

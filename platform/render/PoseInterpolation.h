// Where a window draws physics-driven objects between two physics steps. The logic moves them in fixed
// 0.02 s steps while frames come every 1/60 s, so every sixth frame runs no step; drawn where they are,
// the hero and the camera following it would stand still for that frame. As engines do for rigid bodies,
// the frame draws them one step behind, between their last two step poses by how far the frame clock has
// run past the last step. The logic keeps its fixed step: only drawing reads the result.
//   1. After each step, RecordStep keeps the pose of every object with a simulated (not kinematic) body
//      and of the main camera's object, with the previous step's pose.
//   2. Before drawing, SetFraction gives the fraction of a step the frame clock is past the last step.
//   3. An object at or under a recorded object whose pose has not changed since the step is drawn where
//      it is relative to that object, with the object at its interpolated pose; anything else where it is.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

class SceneManager;

struct DrawnPose {
    Vec3 position;
    Quat rotation;
};

class PoseInterpolation {
public:
    void RecordStep(const SceneManager& scenes);
    // fraction: 0 draws the step before the last, 1 the last step.
    void SetFraction(float fraction) { fraction_ = fraction; }
    float Fraction() const { return fraction_; }

    DrawnPose Drawn(const SceneObject& object) const;
    // A world point that moves with object (a corner of its sprite, a point of its rope), where it is drawn.
    Vec3 DrawnPoint(const SceneObject& object, Vec3 worldPoint) const;
    // Objects whose step poses are kept.
    std::size_t RecordedCount() const { return recorded_.size(); }

private:
    struct Recorded {
        Handle<const SceneObject> object;
        Vec3 previousPosition;
        Quat previousRotation;
        Vec3 position;
        Quat rotation;
        // The object's pose version right after the step; a later change means it was moved otherwise.
        std::uint64_t poseVersion = 0;
        std::uint64_t step = 0;
    };
    // How a recorded ancestor (or the object itself) moves what hangs under it when drawn.
    struct Carrier {
        // The carrier's pose now, and where it is drawn.
        Vec3 position;
        Quat rotation;
        DrawnPose drawn;
    };

    void Record(const SceneObject& object);
    // The nearest recorded, unmoved object at or above object, or false.
    bool FindCarrier(const SceneObject& object, Carrier& carrier) const;

    std::unordered_map<const SceneObject*, Recorded> recorded_;
    std::uint64_t step_ = 0;
    float fraction_ = 1.0f;
};

// Where object is drawn: through poses when given, else where it is.
DrawnPose DrawnPoseOf(const PoseInterpolation* poses, const SceneObject& object);
// Where a world point that moves with object is drawn: through poses when given, else where it is.
Vec3 DrawnPointOf(const PoseInterpolation* poses, const SceneObject& object, Vec3 worldPoint);

} // namespace Platform

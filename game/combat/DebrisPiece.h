// A piece of debris and the local placement it had when it was first recorded: the self-exploders and the
// split animations are pooled, and every reuse puts their pieces back together from these records.
#pragma once

#include <vector>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/SceneObject.h"

namespace Tavrilo {

struct DebrisPiece {
    Platform::Handle<Platform::SceneObject> Transform;
    Platform::Vec3 InitialPos;
    Platform::Quat InitialRot = Platform::Quat::Identity();
    Platform::Vec3 InitialScale = Platform::Vec3::One();

    // Back to the recorded local position, rotation and scale.
    void Restore() const {
        if (Platform::SceneObject* piece = Transform.Get()) {
            piece->SetLocalPose(InitialPos, InitialRot, InitialScale);
        }
    }
    // The recorded local scale times factor.
    void ScaleTo(float factor) const {
        if (Platform::SceneObject* piece = Transform.Get()) {
            piece->SetLocalScale(InitialScale * factor);
        }
    }
};

// One record per piece that is there, in order.
inline std::vector<DebrisPiece>
RecordDebrisPieces(const std::vector<Platform::Handle<Platform::SceneObject>>& pieces) {
    std::vector<DebrisPiece> records;
    for (const Platform::Handle<Platform::SceneObject>& handle : pieces) {
        if (const Platform::SceneObject* piece = handle.Get()) {
            records.push_back({handle, piece->LocalPosition(), piece->LocalRotation(), piece->LocalScale()});
        }
    }
    return records;
}

} // namespace Tavrilo

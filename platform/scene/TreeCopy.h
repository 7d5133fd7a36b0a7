// Deep copy of a scene-object tree: objects, their behaviours and the components those behaviours own.
// 1. Copy the objects (name, layer, active flag, local pose, children in order) and give each behaviour a
//    fresh object of its own class; record every original next to its copy.
// 2. Copy each behaviour's authored fields; copied elements of polymorphic lists (an EntityComponent's
//    components) are recorded as well.
// 3. Remap every object reference of the copies whose target was recorded, so that references into the
//    copied tree point into the copy; references to anything else (outside objects, templates, assets)
//    stay as they were.
// Run-time state is not authored, so a copy starts with its classes' start values: no listeners, no
// entity, no recordings of its own source.
#pragma once

#include <memory>

#include "platform/reflect/ReferenceMap.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

class TreeCopy {
public:
    // Copies source and its subtree into a detached, dormant tree.
    explicit TreeCopy(const SceneObject& source);

    // The copy of original (an object, behaviour or component of the source tree), or null when original
    // was not part of it.
    template <class T> T* CopyOf(const T* original) const {
        const auto it = copies_.find(original);
        return it == copies_.end() ? nullptr : dynamic_cast<T*>(it->second);
    }
    // Hands the copied root over; call once.
    std::unique_ptr<SceneObject> TakeRoot();

private:
    std::unique_ptr<SceneObject> root_;
    ReferenceMap copies_;
};

} // namespace Platform

// The object at a path of names ("/Pines/Pine_3") in a loaded scene, as content paths name objects, found
// whether it is switched on or not.
#pragma once

#include <string_view>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace TavriloTest {

inline const Platform::SceneObject* ObjectAt(const Platform::SceneManager& scenes, std::string_view scene,
                                             std::string_view path) {
    const Platform::Scene* loaded = scenes.ByName(scene);
    if (loaded == nullptr || path.empty() || path.front() != '/') {
        return nullptr;
    }
    const Platform::SceneObject* at = nullptr;
    while (!path.empty()) {
        path.remove_prefix(1);
        const std::string_view name = path.substr(0, path.find('/'));
        path.remove_prefix(name.size());
        const Platform::SceneObject* next = nullptr;
        const int count = at == nullptr ? loaded->RootCount() : at->ChildCount();
        for (int i = 0; i < count && next == nullptr; ++i) {
            const Platform::SceneObject* candidate = at == nullptr ? &loaded->RootAt(i) : at->Child(i);
            next = candidate->name == name ? candidate : nullptr;
        }
        if (next == nullptr) {
            return nullptr;
        }
        at = next;
    }
    return at;
}

// Whether the object at the path is there and switched on in its hierarchy.
inline bool ShownAt(const Platform::SceneManager& scenes, std::string_view scene, std::string_view path) {
    const Platform::SceneObject* object = ObjectAt(scenes, scene, path);
    return object != nullptr && object->ActiveInHierarchy();
}

} // namespace TavriloTest

// Scene-object helpers: finding objects by name (anywhere, or below an object: its children first, then
// depth first), removing or counting children, finding a behaviour on an object or around it, and
// instantiating a template that may be missing.
#pragma once

#include <string_view>

#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace Morvalt::EngineUti::ComponentUtility {

// The first active object called name in the loaded scenes (roots first, then depth first), or null.
Platform::SceneObject* FindByName(const Platform::SceneManager& scenes, std::string_view name);
// The first object called name below parent: its direct children first, then depth first; or null.
Platform::SceneObject* FindDescendant(const Platform::SceneObject& parent, std::string_view name);
// Destroys every child of parent at the end of the frame, or at once (immediately: they are gone when
// the call returns).
void DestroyChildren(Platform::SceneObject& parent, bool immediately = false);
// The children that are switched on themselves.
int CountActiveChildren(const Platform::SceneObject& parent);
// A T on the object, else on its parents (nearest first), else on its descendants.
template <class T> T* GetComponentAround(const Platform::SceneObject& object) {
    for (const Platform::SceneObject* o = &object; o != nullptr; o = o->Parent()) {
        if (T* found = o->GetBehaviour<T>()) {
            return found;
        }
    }
    return object.GetBehaviourInChildren<T>();
}
// A copy of the template under parent; null (and nothing made) without a template or a scene to put it in.
Platform::SceneObject* TryInstantiate(const Platform::ObjectTemplate* source, Platform::SceneManager& scenes,
                                      Platform::SceneObject* parent = nullptr);

} // namespace Morvalt::EngineUti::ComponentUtility

/*
 * Resolves a scene object or behaviour to its entity component. The behaviour overloads delegate
 * to the scene object ones and then also require a built entity.
 */
#include "game/common/EntityComponentProxyUtility.h"

#include "game/common/EntityComponentProxy.h"

namespace Tavrilo {

namespace {

// A component counts as built once its owner is set.
bool IsBuilt(const Kelbrin::EntityComponent* ec) {
    return ec != nullptr && ec->owner != nullptr;
}

} // namespace

bool EntityComponentProxyUtility::TryGetEntityComponent(const Platform::SceneObject& object,
                                                        Kelbrin::EntityComponent*& ec) {
    ec = object.GetBehaviour<Kelbrin::EntityComponent>();
    // The object's own component wins; the proxy is consulted, and ec overwritten, only when there
    // is none.
    return ec != nullptr || TryGetEntityComponentProxy(object, ec);
}

bool EntityComponentProxyUtility::TryGetEntityComponentProxy(const Platform::SceneObject& object,
                                                             Kelbrin::EntityComponent*& ec) {
    const auto* proxy = object.GetBehaviour<EntityComponentProxy>();
    ec = proxy != nullptr ? proxy->EntityComponent() : nullptr;
    return ec != nullptr;
}

bool EntityComponentProxyUtility::TryGetEntityComponent(const Platform::Behaviour& component,
                                                        Kelbrin::EntityComponent*& ec) {
    // An unbuilt component on the object fails here without a second try through the proxy. On
    // false, ec may still point to that unbuilt component, so callers must go by the result.
    return TryGetEntityComponent(component.GetSceneObject(), ec) && IsBuilt(ec);
}

bool EntityComponentProxyUtility::TryGetEntityComponentProxy(const Platform::Behaviour& component,
                                                             Kelbrin::EntityComponent*& ec) {
    return TryGetEntityComponentProxy(component.GetSceneObject(), ec) && IsBuilt(ec);
}

} // namespace Tavrilo

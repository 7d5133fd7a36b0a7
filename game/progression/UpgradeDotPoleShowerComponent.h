// UpgradeDotPoleShowerComponent: a world trigger that opens an upgrade card while the player stands in it.
// Authored in content and reset when its entity is registered; the group below is the one its system
// iterates.
#pragma once

#include <functional>
#include <vector>

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/progression/Upgrade.h"
#include "game/progression/UpgradeDotPoleComponent.h"
#include "game/progression/UpgradeHolderComponent.h"
#include "platform/reflect/AssetRef.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/SceneObject.h"

namespace Tavrilo {

class UpgradeDotPoleShowerComponent final : public Kelbrin::ComponentOf<UpgradeDotPoleShowerComponent> {
    KELBRIN_COMPONENT(UpgradeDotPoleShowerComponent)

public:
    using Steps = std::vector<std::function<void()>>;

    // Properties
    // Whether the shower works from set-up; set by activation, so a later set-up in the same run starts
    // active.
    bool isInitiallyActive = false;
    Platform::AssetRef<Upgrade> upgrade;
    // The trigger volume; its collider is enabled only while the shower is active.
    Platform::Handle<ColliderTriggerProxy> colliderProxy;
    // The world point the card floats over.
    Platform::Handle<Platform::SceneObject> showPos;

    // Runtime
    bool isActive = false;
    Platform::Handle<UpgradeHolderComponent> currentHolder;
    Platform::Handle<UpgradeDotPoleComponent> currentDotPole;
    Steps OnDotPoleSpawned;
    Steps OnDotPoleRemoved;
    Steps OnActivated;

    template <class V> void Visit(V& v) {
        v("isInitiallyActive", isInitiallyActive);
        v("upgrade", upgrade);
        v("colliderProxy", colliderProxy);
        v("showPos", showPos);
    }

    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {
        isActive = isInitiallyActive;
        currentHolder = nullptr;
        currentDotPole = nullptr;
        OnDotPoleSpawned.clear();
        OnDotPoleRemoved.clear();
        OnActivated.clear();
    }
};

class UpgradeDotPoleShowerComponentGroup final
    : public Kelbrin::ComponentGroup<UpgradeDotPoleShowerComponentGroup, UpgradeDotPoleShowerComponent> {
    KELBRIN_GROUP(UpgradeDotPoleShowerComponentGroup)
};

} // namespace Tavrilo

// StaticDotPoleShowerComponent: a zone that shows a label (an icon and a line of text) over a world point
// while the player stands in it. Authored in content and reset when its entity is registered; the group below
// is the one its system iterates.
#pragma once

#include <string>

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/economy/StaticDotPoleComponent.h"
#include "platform/reflect/AssetRef.h"
#include "platform/reflect/Handle.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneObject.h"

namespace Tavrilo {

class PlayerComponent;

class StaticDotPoleShowerComponent final : public Kelbrin::ComponentOf<StaticDotPoleShowerComponent> {
    KELBRIN_COMPONENT(StaticDotPoleShowerComponent)

public:
    // Properties
    bool isInitiallyActive = false;
    Platform::AssetRef<Platform::Sprite> icon;
    std::string text;

    // Properties: External Components
    // The zone.
    Platform::Handle<ColliderTriggerProxy> colliderProxy;
    // Where the label floats.
    Platform::Handle<Platform::SceneObject> showPos;

    // Runtime
    bool isActive = false;
    Platform::Handle<StaticDotPoleComponent> currentDotPole;
    // The player standing in the zone, or none.
    const PlayerComponent* currentPlayer = nullptr;

    template <class V> void Visit(V& v) {
        v("isInitiallyActive", isInitiallyActive);
        v("icon", icon);
        v("text", text);
        v("colliderProxy", colliderProxy);
        v("showPos", showPos);
    }

    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {
        isActive = isInitiallyActive;
        currentDotPole = nullptr;
        currentPlayer = nullptr;
    }
};

class StaticDotPoleShowerComponentGroup final
    : public Kelbrin::ComponentGroup<StaticDotPoleShowerComponentGroup, StaticDotPoleShowerComponent> {
    KELBRIN_GROUP(StaticDotPoleShowerComponentGroup)
};

} // namespace Tavrilo

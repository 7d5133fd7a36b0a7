// PlayerSkinSwapperComponent: on the player; where the skin model sits and which skin is in place, so a
// swap can replace the model and re-point the player's other components at its parts. Its group follows.
#pragma once

#include "framework/ecs/EntityComponent.h"
#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "game/player/PlayerSkin.h"
#include "game/player/PlayerSkinComponent.h"
#include "platform/reflect/AssetRef.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/SceneObject.h"

namespace Tavrilo {

class PlayerSkinSwapperComponent final : public Kelbrin::ComponentOf<PlayerSkinSwapperComponent> {
    KELBRIN_COMPONENT(PlayerSkinSwapperComponent)

public:
    // Properties
    // The object under which the skin model sits.
    Platform::Handle<Platform::SceneObject> modelParent;
    // The entity component of the skin model in place.
    Platform::Handle<Kelbrin::EntityComponent> currentSkinEC;
    // Authored; not read by the systems.
    Platform::AssetRef<PlayerSkin> targetSkin;

    // Runtime
    // The skin component of the model in place; it lives on that model, which a swap destroys.
    Platform::Handle<PlayerSkinComponent> currentSkinComponent;

    template <class V> void Visit(V& v) {
        v("modelParent", modelParent);
        v("currentSkinEC", currentSkinEC);
        v("targetSkin", targetSkin);
    }

    // Finds the skin component among the authored components of the model in place.
    void ResetRuntimeData() {
        PlayerSkinComponent* found = nullptr;
        if (Kelbrin::EntityComponent* ec = currentSkinEC.Get();
            ec != nullptr && ec->TryGetComponentRaw(found)) {
            currentSkinComponent = found;
        }
    }
};

class PlayerSkinSwapperComponentGroup final
    : public Kelbrin::ComponentGroup<PlayerSkinSwapperComponentGroup, PlayerSkinSwapperComponent> {
    KELBRIN_GROUP(PlayerSkinSwapperComponentGroup)
};

} // namespace Tavrilo

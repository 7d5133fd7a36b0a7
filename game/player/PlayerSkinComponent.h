// PlayerSkinComponent: on the skin model, a child of the player: the parts of the model that other
// components of the player point at, and the group its system iterates.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "game/common/AnimationEventBroadcaster.h"
#include "platform/animation/AnimationController.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/SceneObject.h"

namespace Tavrilo {

class PlayerSkinComponent final : public Kelbrin::ComponentOf<PlayerSkinComponent> {
    KELBRIN_COMPONENT(PlayerSkinComponent)

public:
    // Properties
    Platform::Handle<Platform::AnimationController> animator;
    Platform::Handle<AnimationEventBroadcaster> animationEvent;
    // Where the rope leaves the hand.
    Platform::Handle<Platform::SceneObject> ropeStartTarget;
    // The rope piece drawn at the side.
    Platform::Handle<Platform::SceneObject> sideRopeModel;
    // The hand that holds the close-attack weapon.
    Platform::Handle<Platform::SceneObject> closeAttackWeaponPos;

    template <class V> void Visit(V& v) {
        v("animator", animator);
        v("animationEvent", animationEvent);
        v("ropeStartTarget", ropeStartTarget);
        v("sideRopeModel", sideRopeModel);
        v("closeAttackWeaponPos", closeAttackWeaponPos);
    }

    // Nothing to reset.
    void ResetRuntimeData() {}
};

class PlayerSkinComponentGroup final
    : public Kelbrin::ComponentGroup<PlayerSkinComponentGroup, PlayerSkinComponent> {
    KELBRIN_GROUP(PlayerSkinComponentGroup)
};

} // namespace Tavrilo

// PlayerAnimationComponent: the player's animation controller and the names of the parameters and states
// the game drives, and the group its system iterates.
#pragma once

#include <cstdint>

#include "framework/ecs/Entity.h"
#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "platform/animation/AnimationController.h"
#include "platform/reflect/Handle.h"

namespace Tavrilo {

class PlayerAnimationComponent final : public Kelbrin::ComponentOf<PlayerAnimationComponent> {
    KELBRIN_COMPONENT(PlayerAnimationComponent)

public:
    // Parameter and state identifiers, computed once from their names.
    static constexpr std::int32_t Parameter_WalkSpeed = Platform::AnimationController::Id("flo_walkSpeed");
    static constexpr std::int32_t Parameter_CloseAttack =
        Platform::AnimationController::Id("boo_closeAttack");
    static constexpr std::int32_t Parameter_SwingRatio = Platform::AnimationController::Id("flo_swingRatio");
    static constexpr std::int32_t Animation_Release = Platform::AnimationController::Id("release");
    static constexpr std::int32_t Animation_JumpSwing = Platform::AnimationController::Id("jumpSwing");

    // Properties
    // When unset at reset: the first controller on the owner's object or its children.
    Platform::Handle<Platform::AnimationController> animator;

    template <class V> void Visit(V& v) { v("animator", animator); }

    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {
        if (!animator && owner != nullptr) {
            animator = owner->gameObject->GetBehaviourInChildren<Platform::AnimationController>();
        }
    }
};

class PlayerAnimationComponentGroup final
    : public Kelbrin::ComponentGroup<PlayerAnimationComponentGroup, PlayerAnimationComponent> {
    KELBRIN_GROUP(PlayerAnimationComponentGroup)
};

} // namespace Tavrilo

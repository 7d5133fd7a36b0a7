// EnemyAnimationComponent: the animation parameters and animation events of an enemy. Authored in content
// and reset when its entity is registered; the group below is the one its system iterates.
#pragma once

#include <string_view>

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "game/common/AnimationEventBroadcaster.h"
#include "platform/animation/AnimationController.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/CallbackList.h"

namespace Tavrilo {

class EnemyAnimationComponent final : public Kelbrin::ComponentOf<EnemyAnimationComponent> {
    KELBRIN_COMPONENT(EnemyAnimationComponent)

public:
    static constexpr int Parameter_WalkSpeed = Platform::AnimationController::Id("flo_walkSpeed");
    static constexpr int Parameter_Attack = Platform::AnimationController::Id("tri_attack");
    // The named events of the enemy's clips.
    static constexpr std::string_view EVENT_ATTACK = "attack";
    static constexpr std::string_view EVENT_CAMERA_SHAKE_SMALL = "cameraShakeSmall";
    static constexpr std::string_view EVENT_CAMERA_SHAKE_GIANT_STEP = "cameraShakeGiantStep";
    static constexpr std::string_view EVENT_WALK_VFX_R = "walkVFX_R";
    static constexpr std::string_view EVENT_WALK_VFX_L = "walkVFX_L";

    // Properties
    Platform::Handle<Platform::AnimationController> animator;
    // Relays the named events of the animator's clips.
    Platform::Handle<AnimationEventBroadcaster> animationEvent;

    // Runtime, filled by set-up.
    Platform::CallbackList<> onTryAttack;
    Platform::CallbackList<> onTryWalkVFX_R;
    Platform::CallbackList<> onTryWalkVFX_L;

    template <class V> void Visit(V& v) {
        v("animator", animator);
        v("animationEvent", animationEvent);
    }

    void ResetRuntimeData() {
        onTryAttack.Clear();
        onTryWalkVFX_R.Clear();
        onTryWalkVFX_L.Clear();
    }
};

class EnemyAnimationComponentGroup final
    : public Kelbrin::ComponentGroup<EnemyAnimationComponentGroup, EnemyAnimationComponent> {
    KELBRIN_GROUP(EnemyAnimationComponentGroup)
};

} // namespace Tavrilo

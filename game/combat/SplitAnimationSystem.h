// The debris of a death: a pooled split animation, placed by the dying health at the dead entity, whose
// pieces fall apart under physics for a while, then freeze and shrink away before it returns to the pool.
// Serves: OnSpawnedEntity
// Raises: OnRemovedEntity
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/combat/SplitAnimationComponent.h"
#include "game/combat/SplitAnimationState.h"

namespace Tavrilo {

class SplitAnimationSystem final : public Kelbrin::AGameSystem, public Kelbrin::IUpdateSystem {
    KELBRIN_SYSTEM(SplitAnimationSystem)

public:
    using AnimationState = SplitAnimationState;
    using AnimationState_Split = SplitAnimationState_Split;
    using AnimationState_Shrink = SplitAnimationState_Shrink;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnSpawnedEntity(Kelbrin::Entity& entity);

    void StartSplit(SplitAnimationComponent& split);
    void StartShrink(SplitAnimationComponent& split);
    // Makes every piece's body kinematic or not and switches its collider on or off.
    static void SetPiecesSimulated(SplitAnimationComponent& split, bool simulated);
};

} // namespace Tavrilo

// Wear and break. Every wear step counts towards maxApplyDamageCount and shows the scale and mesh of the
// share left (the lists run from the fresh state down, so they are walked from the last entry up and the
// first entry whose threshold the share has reached wins). A grabbable with health wears through its
// health and breaks when that runs out; one without health breaks at the last step.
#include <algorithm>

#include "framework/event/GameEvent.h"
#include "framework/haptics/HapticsType.h"
#include "game/common/PoolSpawning.h"
#include "game/swing/GrabbableSystem.h"

namespace Tavrilo {

float GrabbableSystem::RemainingShare(const GrabbableComponent& grabbable) {
    return 1.0f - static_cast<float>(grabbable.currentApplyDamageCount) /
                      static_cast<float>(grabbable.maxApplyDamageCount);
}

void GrabbableSystem::ApplyWearAppearance(GrabbableComponent& grabbable, float remainingShare) {
    for (auto scale = grabbable.scales.rbegin(); scale != grabbable.scales.rend(); ++scale) {
        if (remainingShare <= scale->applyDamageCountBelow) {
            grabbable.owner->gameObject->SetLocalScale(grabbable.initialScale * scale->scaleMultiplier);
            break;
        }
    }
    for (GrabbableComponent::MeshProperties& mesh : grabbable.meshes) {
        Platform::MeshFilter* filter = mesh.filter.Get();
        for (auto step = mesh.healths.rbegin(); step != mesh.healths.rend(); ++step) {
            if (remainingShare <= step->applyDamageCountBelow) {
                if (filter != nullptr) {
                    filter->shape = step->mesh;
                }
                break;
            }
        }
    }
}

void GrabbableSystem::Wear(GrabbableComponent& grabbable, std::int32_t steps) {
    if (grabbable.currentApplyDamageCount < grabbable.maxApplyDamageCount) {
        grabbable.currentApplyDamageCount =
            std::min(grabbable.currentApplyDamageCount + steps, grabbable.maxApplyDamageCount);
        ApplyWearAppearance(grabbable, RemainingShare(grabbable));
        if (!grabbable.OnApplyDamagedToHealthByCountIncreased.IsEmpty()) {
            grabbable.OnApplyDamagedToHealthByCountIncreased.Invoke();
            return;
        }
        if (grabbable.currentApplyDamageCount < grabbable.maxApplyDamageCount) {
            return;
        }
    }
    Break(grabbable);
}

void GrabbableSystem::Break(GrabbableComponent& grabbable) {
    if (grabbable.isBroken) {
        return;
    }
    grabbable.isBroken = true;
    RemoveTrail(grabbable);
    Kelbrin::Entity& entity = *grabbable.owner;
    const Platform::Vec3 position = entity.gameObject->Position();
    SpawnFromPoolAt(*gameEvent, grabbable.brokenVFXPrefab, position);
    if (Kelbrin::EntityComponent* exploder = grabbable.selfExploderPrefab.Get()) {
        gameEvent->OnSpawnSelfExploder.Raise(*exploder, position);
    }
    gameEvent->onVibrate.Raise(Kelbrin::HapticsType::Light);
    grabbable.OnBroken.Invoke();
    if (!grabbable.OnBrokenHealth.IsEmpty()) {
        grabbable.OnBrokenHealth.Invoke();
        return;
    }
    entity.gameObject->SetActive(false);
    gameEvent->OnRemovedEntity.Raise(entity);
}

} // namespace Tavrilo

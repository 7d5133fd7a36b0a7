/*
 * Lays a coil's line through the rope points of a held object and gives the coil back when the
 * grab ends.
 */
#include "game/swing/SwingObjectCoilSystem.h"

#include "framework/event/GameEvent.h"
#include "framework/systems/SpawnedComponent.h"

namespace Tavrilo {

void SwingObjectCoilSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&SwingObjectCoilSystem::OnSpawnedEntity>(this);
    gameEvent->OnInitializeRopeCoil.Attach<&SwingObjectCoilSystem::OnInitializeRopeCoil>(this);
    gameEvent->OnRemoveRopeCoil.Attach<&SwingObjectCoilSystem::OnRemoveRopeCoil>(this);
}

void SwingObjectCoilSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    Kelbrin::ResetSpawned<SwingObjectCoilComponent>(entity);
}

void SwingObjectCoilSystem::OnInitializeRopeCoil(SwingObjectCoilComponent& coil,
                                                 std::vector<Platform::SceneObject*>& targetPos) {
    if (targetPos.empty() || targetPos.front() == nullptr || coil.owner == nullptr) {
        return;
    }
    Platform::SceneObject& object = *coil.owner->gameObject;
    // The points below are copied as local positions, so the coil must share the rope points'
    // parent and sit there without offset or rotation.
    object.SetParent(targetPos.front()->Parent(), false);
    object.SetLocalPosition(Platform::Vec3::Zero());
    object.SetLocalRotation(Platform::Quat::Identity());
    Platform::LineView* line = coil.line.Get();
    if (line == nullptr) {
        return;
    }
    // The shorter list sets the limit: with 5 line points and 3 rope points, only points 0 to 2
    // are written and the rest keep their places.
    for (int i = 0; i < line->PositionCount() && i < static_cast<int>(targetPos.size()); ++i) {
        if (const Platform::SceneObject* point = targetPos[static_cast<std::size_t>(i)]) {
            line->SetPosition(i, point->LocalPosition());
        }
    }
}

void SwingObjectCoilSystem::OnRemoveRopeCoil(SwingObjectCoilComponent& coil) {
    if (coil.owner == nullptr) {
        return;
    }
    Kelbrin::Entity& entity = *coil.owner;
    // Detached first, so the coil no longer hangs under the held object when it is handed back.
    entity.gameObject->SetParent(nullptr, true);
    entity.gameObject->SetActive(false);
    gameEvent->OnRemovedEntity.Raise(entity);
}

} // namespace Tavrilo

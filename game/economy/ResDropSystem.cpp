/*
 * Moves each resource drop through a chain of animation states, with collection able to replace
 * whichever one is running. A thrown drop begins with its flight and a placed one that is
 * collectable from the start begins with idling; idling leads to hiding, and hiding or being
 * collected leads to Finish. OnUpdate ticks only the state a drop holds, and the OnDone callback
 * set on that state starts what follows, so replacing a state also cancels its successor. Thrown
 * and placed drops both pass through OnSpawnedEntity, which looks up the saved record by id, so
 * Load has to come first for collected drops to stay away.
 */
#include "game/economy/ResDropSystem.h"

#include <algorithm>
#include <memory>

#include "framework/event/GameEvent.h"
#include "framework/groups/EntityManager.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/economy/ResDropAnimationState.h"

namespace Tavrilo {

void ResDropSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&ResDropSystem::OnSpawnedEntity>(this);
    gameEvent->OnDropRes.Publish<&ResDropSystem::OnDropRes>(this);
    gameEvent->OnCollectResDrop.Attach<&ResDropSystem::OnCollectResDrop>(this);
    gameEvent->OnSetTrueResDropCanBeCollected.Attach<&ResDropSystem::OnSetTrueResDropCanBeCollected>(this);
}

void ResDropSystem::Load(GameData& gameData) {
    // Keeps a pointer into the save document, so later writes go straight into it and gameData
    // must outlive their use.
    saveDatas = &gameData.Save().resDropDatas;
}

void ResDropSystem::Save(GameData&) {
    // Uncollected drops get a record too, holding false; records whose id has no drop in the group
    // stay as they were.
    entityManager->Foreach<ResDropComponentGroup>(
        [this](ResDropComponentGroup& group) { WriteSaveData(*group.data1); });
}

void ResDropSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    ResDropComponent* drop = Kelbrin::ResetSpawned<ResDropComponent>(entity);
    if (drop == nullptr) {
        return;
    }
    if (drop->isInitiallyCanBeCollected) {
        gameEvent->OnSetTrueResDropCanBeCollected.Raise(*drop);
        SpawnVFX(*drop, entity.gameObject->Position());
        StartIdle(*drop, entity.gameObject->Position());
    }
    if (!drop->isSaveable) {
        return;
    }
    const auto record = std::find_if(saveDatas->begin(), saveDatas->end(),
                                     [drop](const GameData::ResDropData& d) { return d.ID() == drop->id; });
    if (record == saveDatas->end()) {
        return;
    }
    drop->isCollected = record->IsCollected();
    // The set-up above has already run by now, so for a drop collected in an earlier session its
    // collectable flag and marker effect are undone here.
    if (drop->isCollected) {
        drop->canBeCollected = false;
        drop->isInitiallyCanBeCollected = false;
        entity.gameObject->SetActive(false);
        gameEvent->OnRemovedEntity.Raise(entity);
        RemoveVFX(*drop);
    }
}

ResDropComponent* ResDropSystem::OnDropRes(Kelbrin::EntityComponent& prefab, Platform::Vec3 startPos,
                                           Platform::Vec3 endPos) {
    ResDropComponent* authored = nullptr;
    // The prefab is checked before the pool is asked, so one without a ResDropComponent spawns
    // nothing.
    if (!prefab.TryGetComponentRaw(authored)) {
        return nullptr;
    }
    Kelbrin::Entity* entity = gameEvent->OnSpawnEntityFromPool.Raise(&prefab);
    ResDropComponent* drop = entity != nullptr ? entity->GetComponent<ResDropComponent>() : nullptr;
    if (drop == nullptr) {
        return nullptr;
    }
    // OnSpawnedEntity above resets the drop during this call, so the collider, scale, colour and
    // flight have to be set after it.
    gameEvent->OnSpawnedEntity.Raise(*entity);
    SpawnVFX(*drop, endPos);
    drop->SetColliderEnabled(false);
    auto flight = std::make_shared<AnimationState_Drop>(
        *drop, startPos, endPos + Platform::Vec3{0.0f, drop->idlePosYOffset, 0.0f});
    flight->OnHalfway = [this, drop] { gameEvent->OnSetTrueResDropCanBeCollected.Raise(*drop); };
    // Idling starts from wherever the flight left the drop, which already includes idlePosYOffset.
    flight->OnDone = [this, drop] { StartIdle(*drop, drop->owner->gameObject->Position()); };
    // A pooled drop can come back with the scale and colour of its last use, so both are put back.
    entity->gameObject->SetLocalScale(Platform::Vec3::One());
    drop->SetMeshColor(drop->initialMeshColor);
    drop->currentAnimationState = std::move(flight);
    return drop;
}

void ResDropSystem::OnCollectResDrop(ResDropComponent& drop, Platform::SceneObject& target) {
    if (!drop.canBeCollected) {
        return;
    }
    drop.isCollected = true;
    drop.SetColliderEnabled(false);
    RemoveVFX(drop);
    auto flight = std::make_shared<AnimationState_Collect>(drop, drop.owner->gameObject->Position(), target);
    flight->OnDone = [this, &drop] { Finish(drop); };
    drop.currentAnimationState = std::move(flight);
    // Recorded at once, not when the flight ends, so the save list already counts a drop that is
    // still on its way to the target.
    WriteSaveData(drop);
}

void ResDropSystem::OnSetTrueResDropCanBeCollected(ResDropComponent& drop) {
    drop.canBeCollected = true;
    drop.SetColliderEnabled(true);
}

void ResDropSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<ResDropComponentGroup>([deltaTime](ResDropComponentGroup& group) {
        // Held here: a state that finishes may replace itself.
        const std::shared_ptr<ResDropAnimationState> state = group.data1->currentAnimationState;
        if (state != nullptr) {
            state->OnUpdate(deltaTime);
        }
    });
}

void ResDropSystem::StartIdle(ResDropComponent& drop, Platform::Vec3 position) {
    // Start and end are the same point, since an idling drop does not travel.
    auto idle = std::make_shared<AnimationState_Idle>(drop, position, position);
    idle->OnDone = [this, &drop] { StartHide(drop); };
    drop.currentAnimationState = std::move(idle);
}

void ResDropSystem::StartHide(ResDropComponent& drop) {
    drop.SetColliderEnabled(false);
    // Finish does not take the marker effect away, so it has to go here, as it does in
    // OnCollectResDrop.
    RemoveVFX(drop);
    const Platform::Vec3 position = drop.owner->gameObject->Position();
    auto hide = std::make_shared<AnimationState_Hide>(drop, position, position);
    hide->OnDone = [this, &drop] { Finish(drop); };
    drop.currentAnimationState = std::move(hide);
}

void ResDropSystem::Finish(ResDropComponent& drop) {
    drop.owner->gameObject->SetActive(false);
    gameEvent->OnRemovedEntity.Raise(*drop.owner);
}

void ResDropSystem::SpawnVFX(ResDropComponent& drop, Platform::Vec3 position) {
    if (!drop.vfxPrefab) {
        return;
    }
    Kelbrin::Entity* vfx = gameEvent->OnSpawnEntityFromPool.Raise(drop.vfxPrefab.Get());
    if (vfx == nullptr) {
        return;
    }
    // Placed before OnSpawnedEntity is raised, so handlers find the effect in position. A landing
    // height of 0.33 puts it at 0.33 - 0.15 = 0.18.
    vfx->gameObject->SetPosition(position - Platform::Vec3{0.0f, VFX_DEPTH, 0.0f});
    drop.currentVFX = vfx->gameObject->GetBehaviour<Kelbrin::EntityComponent>();
    gameEvent->OnSpawnedEntity.Raise(*vfx);
}

void ResDropSystem::RemoveVFX(ResDropComponent& drop) {
    Kelbrin::EntityComponent* vfx = drop.currentVFX.Get();
    // The handle is cleared before anything else, so a second call finds no effect and returns.
    drop.currentVFX = nullptr;
    if (vfx == nullptr || vfx->owner == nullptr) {
        return;
    }
    vfx->GetSceneObject().SetActive(false);
    gameEvent->OnRemovedEntity.Raise(*vfx->owner);
}

void ResDropSystem::WriteSaveData(const ResDropComponent& drop) {
    if (!drop.isSaveable) {
        return;
    }
    // Keeps one record per id: an existing one is updated, otherwise one is appended. Drops that
    // share an id share the record, and the last write wins.
    const auto record = std::find_if(saveDatas->begin(), saveDatas->end(),
                                     [&drop](const GameData::ResDropData& d) { return d.ID() == drop.id; });
    if (record != saveDatas->end()) {
        record->SetIsCollected(drop.isCollected);
    } else {
        saveDatas->emplace_back(drop.id, drop.isCollected);
    }
}

} // namespace Tavrilo

// Registration of a health (reset, set-up with the steps for its sibling components, restore from the save
// document), the save hooks, and the small handlers that only set a field.
#include "game/combat/HealthSystem.h"

#include <algorithm>

#include "framework/event/GameEvent.h"
#include "framework/groups/EntityManager.h"
#include "framework/haptics/HapticsType.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/combat/EnemyMoveComponent.h"
#include "game/combat/EnemySpawnerComponent.h"
#include "game/combat/ResurrectorComponent.h"
#include "game/economy/ResObjComponent.h"
#include "game/player/PlayerComponent.h"
#include "platform/Services.h"
#include "platform/time/Time.h"

namespace Tavrilo {

namespace {

// The stored record of a saveable health, or null.
GameData::HealthData* FindRecord(std::vector<GameData::HealthData>& records, const std::string& id) {
    // The first record with the id wins. The pointer goes into the vector, so it is valid only
    // until a record is added or removed.
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&id](const GameData::HealthData& record) { return record.ID() == id; });
    return found == records.end() ? nullptr : &*found;
}

} // namespace

void HealthSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&HealthSystem::OnSpawnedEntity>(this);
    gameEvent->OnCheckImmunityThenApplyDamage.Attach<&HealthSystem::OnCheckImmunityThenApplyDamage>(this);
    gameEvent->OnPassImmunityThenApplyDamage.Attach<&HealthSystem::OnPassImmunityThenApplyDamage>(this);
    gameEvent->OnApplyForceToHealth.Attach<&HealthSystem::OnApplyForceToHealth>(this);
    gameEvent->OnApplyDamageUntilDie.Attach<&HealthSystem::OnApplyDamageUntilDie>(this);
    gameEvent->OnResurrect.Attach<&HealthSystem::OnResurrect>(this);
    gameEvent->OnSetCanUseHealthAnimator.Attach<&HealthSystem::OnSetCanUseHealthAnimator>(this);
    gameEvent->OnSetCannotUseHealthAnimator.Attach<&HealthSystem::OnSetCannotUseHealthAnimator>(this);
    gameEvent->OnUpdateHealthImmunityTime.Attach<&HealthSystem::OnUpdateHealthImmunityTime>(this);
    gameEvent->OnIncreaseHealth.Attach<&HealthSystem::OnIncreaseHealth>(this);
    gameEvent->OnSetUpgradedHealth.Attach<&HealthSystem::OnSetUpgradedHealth>(this);
    gameEvent->OnSetHealthCanBeDamaged.Attach<&HealthSystem::OnSetHealthCanBeDamaged>(this);
}

void HealthSystem::Load(GameData& gameData) {
    // Only the address is kept, so the GameData must outlive its use here. Healths registered
    // before this call find null and keep their reset values.
    healthDatas = &gameData.Save().healthDatas;
}

void HealthSystem::Save(GameData& gameData) {
    // Points at the document being saved, which need not be the one that was loaded.
    healthDatas = &gameData.Save().healthDatas;
    entityManager->Foreach<HealthComponentGroup>(
        [this](HealthComponentGroup& group) { SaveHealth(*group.data1); });
}

float HealthSystem::Now() const {
    // Without a time service the clock stands at 0, so immunity would not run out.
    return services != nullptr && services->time != nullptr ? services->time->Now() : 0.0f;
}

void HealthSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    // The order matters: the reset clears the callbacks that set-up fills, and loading comes last
    // so that a stored death can undo the living model and colliders.
    HealthComponent* health = Kelbrin::ResetSpawned<HealthComponent>(
        entity, [this](HealthComponent& spawned) { spawned.ResetRuntimeData(Now()); });
    if (health == nullptr) {
        return;
    }
    SetUp(*health);
    LoadHealth(*health);
}

void HealthSystem::SetUp(HealthComponent& health) {
    if (Platform::SceneObject* living = health.model.Get()) {
        living->SetActive(true);
    }
    if (Platform::SceneObject* afterDeath = health.modelAfterDied.Get()) {
        afterDeath->SetActive(false);
    }
    // Runs on freshly cleared lists. The steps capture raw pointers to siblings on the same
    // entity, and the next reset discards them.
    InstallCompanionSteps(health);
    if (health.isInitiallyShowHealthBar) {
        UpdateHealthBar(health);
    }
}

void HealthSystem::InstallCompanionSteps(HealthComponent& health) {
    const Kelbrin::Entity& owner = *health.owner;
    Kelbrin::GameEvent* bus = gameEvent;
    if (owner.HasComponent<PlayerComponent>()) {
        health.OnDamaged.Add(this, [bus](std::int32_t) {
            bus->OnPlayCameraVFXShakeSmall.Raise();
            bus->onVibrate.Raise(Kelbrin::HapticsType::Medium);
        });
        health.OnDied.Add(this, [bus] {
            // The reload is handed to the game-over screen as a callback, so it happens when that
            // callback is invoked and not at the moment of death.
            bus->OnShowGameOverUI.Raise([bus] { bus->OnReloadGame.Raise(); });
            bus->OnSetIntersceneRuntimeIsDeadRecently.Raise();
            bus->OnAddPlayerDiedCount.Raise();
            bus->OnAnalytics_Event_PlayerDied.Raise();
        });
    }
    if (ResObjComponent* resObj = owner.GetComponent<ResObjComponent>()) {
        HealthComponent* self = &health;
        // Captures the health as well, because the drop request needs both the resource object and
        // the health, along with the damage asked for.
        health.OnDamaged.Add(this, [bus, resObj, self](std::int32_t damage) {
            bus->OnDropResByHealth.Raise(*resObj, *self, damage);
        });
        health.OnDied.Add(this, [bus, resObj] {
            bus->OnStartCooldownResObjRegeneration.Raise(*resObj);
            // A resource object without an id still regenerates; only the quest notice is skipped.
            if (const ResObjID* kind = resObj->id.Get()) {
                bus->OnQuest_ResObjDied.Raise(*kind);
            }
        });
    }
    if (ResurrectorComponent* resurrector = owner.GetComponent<ResurrectorComponent>()) {
        health.OnDied.Add(this, [bus, resurrector] { bus->OnStartResurrecting.Raise(*resurrector); });
    }
    EnemyMoveComponent* enemyMove = owner.GetComponent<EnemyMoveComponent>();
    // Tested once, at set-up: switching canUseAnimator off later does not remove the step, and an
    // animator assigned later does not add it.
    if (enemyMove != nullptr && health.animator && health.canUseAnimator) {
        health.OnDamaged.Add(this, [bus, enemyMove](std::int32_t) {
            bus->OnAllowEnemyMoveAfterDelay.Raise(*enemyMove, ENEMY_MOVE_DELAY_AFTER_DAMAGE);
        });
    }
    if (EnemySpawnerComponent* spawner = owner.GetComponent<EnemySpawnerComponent>()) {
        // The two steps form a pair: a spawner stopped by a death starts again only through
        // OnResurrected.
        health.OnDied.Add(this, [bus, spawner] { bus->OnDeactivateEnemySpawner.Raise(*spawner); });
        health.OnResurrected.Add(this, [bus, spawner] { bus->OnActivateEnemySpawner.Raise(*spawner); });
    }
}

void HealthSystem::LoadHealth(HealthComponent& health) {
    // A health that is not saveable, or has no record yet, keeps the value from its reset.
    if (!health.isSaveable || healthDatas == nullptr) {
        return;
    }
    const GameData::HealthData* record = FindRecord(*healthDatas, health.id);
    if (record == nullptr) {
        return;
    }
    health.currentHealth = record->CurrentHealth();
    // A stored 0 means the entity was dead when saved, so it is put straight into the dead state.
    if (health.currentHealth <= 0) {
        DieAsLoaded(health);
    }
}

// Restores a death that already happened. OnDied is not run, so loading does not repeat quest
// notices or the other death steps.
void HealthSystem::DieAsLoaded(HealthComponent& health) {
    health.isDead = true;
    if (health.removeEntityWhenDied) {
        gameEvent->OnRemovedEntity.Raise(*health.owner);
        // Nothing may touch the health after this event, since its entity has been removed.
        return;
    }
    SwapToAfterDeathModel(health);
    // Regeneration is normally started by an OnDied step, which is bypassed here; without this the
    // resource object would stay down after a load.
    if (ResObjComponent* resObj = health.owner->GetComponent<ResObjComponent>()) {
        gameEvent->OnStartCooldownResObjRegeneration.Raise(*resObj);
    }
}

void HealthSystem::SaveHealth(const HealthComponent& health) {
    if (!health.isSaveable || healthDatas == nullptr) {
        return;
    }
    // An existing record is always overwritten, even at full health. With a maximum of 100, a
    // stored 70 becomes 100 after healing, so the old damage does not return on the next load.
    if (GameData::HealthData* record = FindRecord(*healthDatas, health.id)) {
        record->SetCurrentHealth(health.currentHealth);
    } else if (health.currentHealth < health.CurrentMaxHealth()) {
        // A first record is made only for a damaged health, which keeps untouched entities out of
        // the document: 100 of 100 adds nothing, 70 of 100 adds a record.
        healthDatas->emplace_back(health.id, health.currentHealth);
    }
}

void HealthSystem::OnSetCanUseHealthAnimator(HealthComponent& health) {
    health.canUseAnimator = true;
}

void HealthSystem::OnSetCannotUseHealthAnimator(HealthComponent& health) {
    health.canUseAnimator = false;
}

void HealthSystem::OnUpdateHealthImmunityTime(HealthComponent& health, float extra) {
    // Immunity lasts for extra seconds plus the usual half second: at time 10 with extra 2,
    // lastDamagedTime becomes 12 and hits are refused until 12.5. It replaces the earlier time, so
    // calls do not add up.
    health.lastDamagedTime = Now() + extra;
}

void HealthSystem::OnSetHealthCanBeDamaged(HealthComponent& health) {
    // Opens up a health authored with canInitiallyBeDamaged off; the next reset restores the
    // authored value.
    health.canBeDamaged = true;
}

} // namespace Tavrilo

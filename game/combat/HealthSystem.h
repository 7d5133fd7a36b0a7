// Owns the damage pipeline of everything with health: the half-second immunity after each hit, the
// subtraction, the damaged flash and squash, death with its effects and notifications, knockback, healing,
// resurrection, upgraded maximum health, and the stored health of saveable entities (healthDatas). What a
// hit or a death does besides depends on the entity's other components (player, resource object,
// resurrector, enemy, enemy spawner): set-up wires one step per sibling into the health's callbacks.
// The flash and the comeback run as per-frame events of the event invoker; the system has no update.
// Serves: OnSpawnedEntity, OnCheckImmunityThenApplyDamage, OnPassImmunityThenApplyDamage,
//         OnApplyForceToHealth, OnApplyDamageUntilDie, OnResurrect, OnSetCanUseHealthAnimator,
//         OnSetCannotUseHealthAnimator, OnUpdateHealthImmunityTime, OnIncreaseHealth, OnSetUpgradedHealth,
//         OnSetHealthCanBeDamaged
// Raises: OnSpawnHealthBar, OnUpdateHealthBar, OnRemoveHealthBar, OnRemoveHealthBarSilently,
//         OnSpawnEntityFromPool, OnSpawnedEntity, OnRemovedEntity, OnUpdateInvoke, OnRemoveInvoke,
//         OnAnalytics_Event_HealthDied; through the set-up steps: OnPlayCameraVFXShakeSmall, onVibrate,
//         OnShowGameOverUI, OnReloadGame, OnSetIntersceneRuntimeIsDeadRecently, OnAddPlayerDiedCount,
//         OnAnalytics_Event_PlayerDied, OnDropResByHealth, OnStartCooldownResObjRegeneration,
//         OnQuest_ResObjDied, OnStartResurrecting, OnAllowEnemyMoveAfterDelay, OnDeactivateEnemySpawner,
//         OnActivateEnemySpawner
#pragma once

#include <cstdint>
#include <vector>

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/combat/HealthComponent.h"
#include "game/common/GameData.h"
#include "platform/math/Vec3.h"

namespace Tavrilo {

class HealthSystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(HealthSystem)

public:
    // Seconds an enemy waits after a hit before it walks again.
    static constexpr float ENEMY_MOVE_DELAY_AFTER_DAMAGE = 0.75f;

    void SetupEvents() override;
    // Takes the document's healthDatas as the working list: later writes go straight into the document.
    void Load(GameData& gameData) override;
    // Writes every registered health into the working list.
    void Save(GameData& gameData) override;

private:
    // Bus handlers, in bus order (HealthSystem.cpp, HealthSystem_Damage.cpp).
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnCheckImmunityThenApplyDamage(HealthComponent& health, std::int32_t damage);
    void OnPassImmunityThenApplyDamage(HealthComponent& health, std::int32_t damage);
    void OnApplyForceToHealth(HealthComponent& health, Platform::Vec3 force);
    void OnApplyDamageUntilDie(HealthComponent& health);
    void OnResurrect(HealthComponent& health);
    void OnSetCanUseHealthAnimator(HealthComponent& health);
    void OnSetCannotUseHealthAnimator(HealthComponent& health);
    void OnUpdateHealthImmunityTime(HealthComponent& health, float extra);
    void OnIncreaseHealth(HealthComponent& health, std::int32_t increment);
    void OnSetUpgradedHealth(HealthComponent& health, std::int32_t upgradedHealth);
    void OnSetHealthCanBeDamaged(HealthComponent& health);

    // Registration (HealthSystem.cpp).
    void SetUp(HealthComponent& health);
    void InstallCompanionSteps(HealthComponent& health);
    void LoadHealth(HealthComponent& health);
    void SaveHealth(const HealthComponent& health);
    void DieAsLoaded(HealthComponent& health);

    // Death and effects (HealthSystem_Damage.cpp).
    void Die(HealthComponent& health);
    // Hides the model, shows the after-death model and switches the colliders off.
    static void SwapToAfterDeathModel(HealthComponent& health);
    // Takes a copy of prefab from the pool, placed by place, and announces it; null when there is none.
    template <class Place> Kelbrin::Entity* SpawnEffect(Kelbrin::EntityComponent* prefab, Place&& place);

    // Animations and the bar (HealthSystem_Animation.cpp).
    void PlayDamagedAnimation(HealthComponent& health);
    void PlayResurrectedAnimation(HealthComponent& health);
    // Replaces the running flash or comeback with a new per-frame event.
    void StartAnimation(HealthComponent& health,
                        std::shared_ptr<Kelbrin::EventInvokerSystem::UpdateEvent> event);
    void UpdateHealthBar(HealthComponent& health);
    void UpdateOrSilentlyHideHealthBar(HealthComponent& health);

    float Now() const;

    // The document's healthDatas, from Load; null before.
    std::vector<GameData::HealthData>* healthDatas = nullptr;
};

} // namespace Tavrilo

/*
 * Connects each checker's trigger volume to a test of the entering entity's upgrade levels. Set-up
 * on spawn hooks the volume and collects the steps; an entry then goes through OnEnter to
 * IsPassing, and a pass runs the steps. Nothing is stored about who entered, so each entry is
 * judged by the levels held at that moment.
 */
#include "game/progression/UpgradeCheckerSystem.h"

#include "framework/event/GameEvent.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/economy/StaticDotPoleShowerComponent.h"

namespace Tavrilo {

void UpgradeCheckerSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&UpgradeCheckerSystem::OnSpawnedEntity>(this);
}

bool UpgradeCheckerSystem::IsPassing(const UpgradeCheckerComponent& checker, UpgradeHolderComponent& holder) {
    // One failing condition fails the checker, and so does a condition without an upgrade or one
    // the holder has no runtime for. The minimum itself passes: with minLevel 2, level 1 fails and
    // level 2 succeeds.
    for (const UpgradeCheckerComponent::Condition& condition : checker.conditions) {
        const UpgradeHolderComponent::UpgradeRuntime* runtime = holder.Find(condition.TargetUpgrade());
        if (condition.TargetUpgrade() == nullptr || runtime == nullptr ||
            runtime->Level() < condition.MinLevel()) {
            return false;
        }
    }
    return true;
}

void UpgradeCheckerSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    UpgradeCheckerComponent* checker = Kelbrin::ResetSpawned<UpgradeCheckerComponent>(entity);
    if (checker == nullptr) {
        return;
    }
    if (ColliderTriggerProxy* proxy = checker->colliderProxy.Get()) {
        // Drops earlier subscriptions, so that registering the entity again does not make one
        // entry fire twice.
        proxy->ClearEvents();
        const Platform::Handle<UpgradeCheckerComponent> handle(checker);
        proxy->OnTriggerEnterEvent.Add(this, [this, handle](Platform::Collider& other) {
            if (UpgradeCheckerComponent* c = handle.Get()) {
                OnEnter(*c, other);
            }
        });
    }
    if (StaticDotPoleShowerComponent* shower = entity.GetComponent<StaticDotPoleShowerComponent>()) {
        const Platform::Handle<StaticDotPoleShowerComponent> handle(shower);
        // Must follow the reset above, which empties this list.
        checker->onPassCondition.emplace_back([this, handle] {
            if (StaticDotPoleShowerComponent* s = handle.Get()) {
                gameEvent->OnDeactivateStaticDotPoleShower.Raise(*s);
            }
        });
    }
}

void UpgradeCheckerSystem::OnEnter(UpgradeCheckerComponent& checker, Platform::Collider& other) {
    Kelbrin::EntityComponent* ec = nullptr;
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, ec)) {
        return;
    }
    UpgradeHolderComponent* holder = ec->owner->GetComponent<UpgradeHolderComponent>();
    if (holder == nullptr || !IsPassing(checker, *holder)) {
        return;
    }
    // Iterates over a copy, so a step that changes the checker's list cannot invalidate the loop.
    for (const std::function<void()>& step : std::vector(checker.onPassCondition)) {
        step();
    }
    checker.boundEvent_OnPassCondition.Invoke();
    // The volume goes off last, after the steps and callbacks have run. With isDisableColAfterPass
    // false it stays on, and every later passing entry runs them again.
    if (ColliderTriggerProxy* proxy = checker.colliderProxy.Get();
        proxy != nullptr && checker.isDisableColAfterPass) {
        proxy->GetSceneObject().SetActive(false);
    }
}

} // namespace Tavrilo

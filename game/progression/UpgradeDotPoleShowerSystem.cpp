/*
 * Opens and closes upgrade cards as holders enter and leave trigger volumes. Spawning hooks the
 * volume's enter and exit events and fills three step lists, which Show, Hide and activation run
 * later. The state sits in the shower component: currentHolder decides whose exit counts, and
 * currentDotPole keeps a second card from opening while one is up. The card itself is created and
 * removed by whoever answers the bus.
 */
#include "game/progression/UpgradeDotPoleShowerSystem.h"

#include "framework/event/GameEvent.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/economy/ResCollectorComponent.h"
#include "game/economy/StaticDotPoleShowerComponent.h"
#include "game/progression/UpgradeDotPoleSpawnParameter.h"

namespace Tavrilo {

namespace {

void RunSteps(const UpgradeDotPoleShowerComponent::Steps& steps) {
    // Runs a copy of the list, so a step may add to or clear the shower's own list without
    // breaking the iteration.
    for (const std::function<void()>& step : UpgradeDotPoleShowerComponent::Steps(steps)) {
        step();
    }
}

void SetColliderEnabled(UpgradeDotPoleShowerComponent& shower, bool enabled) {
    // Does nothing when the shower has no proxy or the proxy has no collider.
    ColliderTriggerProxy* proxy = shower.colliderProxy.Get();
    if (Platform::Collider* collider = proxy != nullptr ? proxy->Collider() : nullptr) {
        collider->SetEnabled(enabled);
    }
}

// The entity behind a collider, or null.
Kelbrin::Entity* EntityBehind(const Platform::Collider& collider) {
    Kelbrin::EntityComponent* ec = nullptr;
    return EntityComponentProxyUtility::TryGetEntityComponent(collider, ec) ? ec->owner : nullptr;
}

} // namespace

void UpgradeDotPoleShowerSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&UpgradeDotPoleShowerSystem::OnSpawnedEntity>(this);
    gameEvent->OnActivateUpgradeDotPoleShower
        .Attach<&UpgradeDotPoleShowerSystem::OnActivateUpgradeDotPoleShower>(this);
}

void UpgradeDotPoleShowerSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    UpgradeDotPoleShowerComponent* shower = Kelbrin::ResetSpawned<UpgradeDotPoleShowerComponent>(entity);
    if (shower == nullptr) {
        return;
    }
    // The callbacks keep a handle instead of the pointer and look the shower up at each event,
    // doing nothing when the lookup gives null.
    const Platform::Handle<UpgradeDotPoleShowerComponent> handle(shower);
    if (ColliderTriggerProxy* proxy = shower->colliderProxy.Get()) {
        // Clears what an earlier registration subscribed; otherwise a single entry would be
        // handled more than once.
        proxy->ClearEvents();
        proxy->OnTriggerEnterEvent.Add(this, [this, handle](Platform::Collider& other) {
            if (UpgradeDotPoleShowerComponent* s = handle.Get()) {
                OnEnter(*s, other);
            }
        });
        proxy->OnTriggerExitEvent.Add(this, [this, handle](Platform::Collider& other) {
            if (UpgradeDotPoleShowerComponent* s = handle.Get()) {
                OnExit(*s, other);
            }
        });
    }
    if (StaticDotPoleShowerComponent* label = entity.GetComponent<StaticDotPoleShowerComponent>()) {
        const Platform::Handle<StaticDotPoleShowerComponent> labelHandle(label);
        // Builds a step for one bus field, passed as a pointer to member, so the three label
        // reactions share the same lookup of the label shower. Opening the card and activating the
        // shower hide the label; closing the card shows it.
        const auto raise = [this, labelHandle](auto field) {
            return [this, labelHandle, field] {
                if (StaticDotPoleShowerComponent* l = labelHandle.Get()) {
                    (gameEvent->*field).Raise(*l);
                }
            };
        };
        shower->OnDotPoleSpawned.push_back(raise(&Kelbrin::GameEvent::OnStaticDotPoleShowerHide));
        shower->OnDotPoleRemoved.push_back(raise(&Kelbrin::GameEvent::OnStaticDotPoleShowerShow));
        shower->OnActivated.push_back(raise(&Kelbrin::GameEvent::OnStaticDotPoleShowerHide));
    }
    // isActive was set from isInitiallyActive by the reset. This part comes after the lists are
    // filled, because a shower that starts active runs its OnActivated steps at once and the label
    // must already be hooked up by then.
    SetColliderEnabled(*shower, shower->isActive);
    if (shower->isActive) {
        RunSteps(shower->OnActivated);
    }
}

void UpgradeDotPoleShowerSystem::OnActivateUpgradeDotPoleShower(UpgradeDotPoleShowerComponent& shower) {
    // The reset copies this flag into isActive, so without it a later registration would switch
    // the shower off again.
    shower.isInitiallyActive = true;
    shower.isActive = true;
    SetColliderEnabled(shower, true);
    RunSteps(shower.OnActivated);
}

void UpgradeDotPoleShowerSystem::OnEnter(UpgradeDotPoleShowerComponent& shower, Platform::Collider& other) {
    Kelbrin::Entity* entity = EntityBehind(other);
    UpgradeHolderComponent* holder =
        entity != nullptr ? entity->GetComponent<UpgradeHolderComponent>() : nullptr;
    ResCollectorComponent* collector =
        entity != nullptr ? entity->GetComponent<ResCollectorComponent>() : nullptr;
    // Both components are needed: the holder supplies the upgrade's runtime and the collector is
    // handed on to the card.
    if (holder == nullptr || collector == nullptr) {
        return;
    }
    UpgradeHolderComponent::UpgradeRuntime* runtime = holder->Find(shower.upgrade.Get());
    if (runtime == nullptr || !shower.upgrade) {
        return;
    }
    // Recorded before Show, so the holder is remembered even when no card opens; OnExit then
    // clears it, and Hide finds nothing to close.
    shower.currentHolder = holder;
    Show(shower, *runtime, *holder, *collector);
}

void UpgradeDotPoleShowerSystem::Show(UpgradeDotPoleShowerComponent& shower,
                                      UpgradeHolderComponent::UpgradeRuntime& runtime,
                                      UpgradeHolderComponent& holder, ResCollectorComponent& collector) {
    // A card that is already open stays as it is, so entering again neither spawns another nor
    // repeats the steps.
    if (!shower.isActive || shower.currentDotPole) {
        return;
    }
    UpgradeDotPoleSpawnParameter parameter(shower.showPos.Get(), runtime, holder, collector);
    shower.currentDotPole = gameEvent->OnSpawnUpgradeDotPole.Raise(parameter);
    // The query may yield no card. The label then stays visible, and since currentDotPole is still
    // empty the next entry tries again.
    if (shower.currentDotPole) {
        RunSteps(shower.OnDotPoleSpawned);
    }
}

void UpgradeDotPoleShowerSystem::OnExit(UpgradeDotPoleShowerComponent& shower, Platform::Collider& other) {
    Kelbrin::Entity* entity = EntityBehind(other);
    UpgradeHolderComponent* holder =
        entity != nullptr ? entity->GetComponent<UpgradeHolderComponent>() : nullptr;
    // Only the recorded holder closes the card; other colliders leaving the volume, with or
    // without a holder, change nothing.
    if (holder == nullptr || shower.currentHolder.Get() != holder) {
        return;
    }
    Hide(shower);
    shower.currentHolder = nullptr;
}

void UpgradeDotPoleShowerSystem::Hide(UpgradeDotPoleShowerComponent& shower) {
    UpgradeDotPoleComponent* card = shower.currentDotPole.Get();
    // Without an open card the removal steps are skipped, so the label is not told to show when
    // nothing had replaced it.
    if (card == nullptr) {
        return;
    }
    gameEvent->OnRemoveUpgradeDotPole.Raise(*card);
    // Cleared before the steps run, so they already see the shower without a card and Show can
    // open a new one.
    shower.currentDotPole = nullptr;
    RunSteps(shower.OnDotPoleRemoved);
}

} // namespace Tavrilo

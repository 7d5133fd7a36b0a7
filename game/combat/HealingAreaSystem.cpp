/*
 * Keeps a list of the healths inside each healing area and pays out heals from it on a timer.
 * Spawning wires the area's trigger proxy to the enter and exit handlers, which edit
 * currenHealths; OnUpdate runs the cooldown down and raises OnIncreaseHealth for each listed
 * health. The list holds handles, so an entity destroyed while inside leaves an empty handle
 * behind instead of a dangling pointer.
 */
#include "game/combat/HealingAreaSystem.h"

#include <algorithm>

#include "framework/event/GameEvent.h"
#include "framework/groups/EntityManager.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/common/EntityComponentProxyUtility.h"

namespace Tavrilo {

namespace {

// The health of the entity behind a collider, or null.
HealthComponent* HealthBehind(const Platform::Collider& collider) {
    Kelbrin::EntityComponent* ec = nullptr;
    if (!EntityComponentProxyUtility::TryGetEntityComponent(collider, ec)) {
        return nullptr;
    }
    return ec->owner->GetComponent<HealthComponent>();
}

} // namespace

void HealingAreaSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&HealingAreaSystem::OnSpawnedEntity>(this);
}

void HealingAreaSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    HealingAreaComponent* area = Kelbrin::ResetSpawned<HealingAreaComponent>(entity);
    ColliderTriggerProxy* proxy = area != nullptr ? area->colliderProxy.Get() : nullptr;
    if (proxy == nullptr) {
        return;
    }
    // An entity can be announced as spawned more than once; without clearing first, each spawn
    // would add another pair of callbacks.
    proxy->ClearEvents();
    // The callbacks capture a handle, since the proxy could call them after the area is gone.
    const Platform::Handle<HealingAreaComponent> handle(area);
    proxy->OnTriggerEnterEvent.Add(this, [handle](Platform::Collider& other) {
        if (HealingAreaComponent* a = handle.Get()) {
            OnAreaEnter(*a, other);
        }
    });
    proxy->OnTriggerExitEvent.Add(this, [handle](Platform::Collider& other) {
        if (HealingAreaComponent* a = handle.Get()) {
            OnAreaExit(*a, other);
        }
    });
}

void HealingAreaSystem::OnAreaEnter(HealingAreaComponent& area, Platform::Collider& other) {
    HealthComponent* health = HealthBehind(other);
    const Platform::Handle<HealthComponent> handle(health);
    // An entity with several colliders may enter several times; it is listed once, so it gets one
    // heal per cooldown.
    if (health != nullptr &&
        std::find(area.currenHealths.begin(), area.currenHealths.end(), handle) == area.currenHealths.end()) {
        area.currenHealths.push_back(handle);
    }
}

void HealingAreaSystem::OnAreaExit(HealingAreaComponent& area, Platform::Collider& other) {
    if (HealthComponent* health = HealthBehind(other)) {
        std::erase(area.currenHealths, Platform::Handle<HealthComponent>(health));
    }
}

void HealingAreaSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<HealingAreaComponentGroup>([this, deltaTime](HealingAreaComponentGroup& group) {
        HealingAreaComponent& area = *group.data1;
        area.cooldown -= deltaTime;
        if (area.cooldown >= 0.0f) {
            return;
        }
        // The overshoot is discarded: with a duration of 1.0, a cooldown of 0.01 and a frame of
        // 0.03, it falls to -0.02, one heal is given and it restarts at 1.0.
        area.cooldown = area.cooldownDuration;
        // Healths that went with their scene are dropped; the rest are healed in order of entry.
        std::erase_if(area.currenHealths, [](const Platform::Handle<HealthComponent>& h) { return !h; });
        // Iterates over a copy, because a handler of the heal could change currenHealths and
        // invalidate the iterators.
        for (const Platform::Handle<HealthComponent>& inside : std::vector(area.currenHealths)) {
            if (HealthComponent* health = inside.Get()) {
                gameEvent->OnIncreaseHealth.Raise(*health, HEAL_AMOUNT);
            }
        }
    });
}

} // namespace Tavrilo

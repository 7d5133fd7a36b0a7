/*
 * Keeps a running count of drops thrown per resource object and compares it with the count its
 * health calls for, throwing the difference. DropsDoneAt gives that target both at set-up, where
 * it restores the count from the current health, and on each drop request. Death is reported
 * through OnStartCooldownResObjRegeneration, which blocks drops and starts the clock that
 * UpdateRegeneration runs down. Regrowth clears the count and invokes OnRegenerated, through which
 * the health component is resurrected.
 */
#include "game/economy/ResObjSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/event/GameEvent.h"
#include "framework/groups/EntityManager.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/combat/HealthComponent.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/player/PlayerComponent.h"
#include "platform/Services.h"
#include "platform/math/MathF.h"
#include "platform/time/Random.h"
#include "util/ListUtility.h"

namespace Tavrilo {

namespace {

// Ignore also accepts an entity without a HealthComponent; any other state rejects it. Dead wants
// isDead to be true, and the remaining states want it to be false.
bool MatchesHealthState(const Kelbrin::Entity& entity, GetResObjParameters::HealthComponentState state) {
    using State = GetResObjParameters::HealthComponentState;
    if (state == State::Ignore) {
        return true;
    }
    const HealthComponent* health = entity.GetComponent<HealthComponent>();
    return health != nullptr && health->isDead == (state == State::Dead);
}

} // namespace

void ResObjSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&ResObjSystem::OnSpawnedEntity>(this);
    gameEvent->OnDropResByHealth.Attach<&ResObjSystem::OnDropResByHealth>(this);
    gameEvent->OnStartCooldownResObjRegeneration.Attach<&ResObjSystem::OnStartCooldownResObjRegeneration>(
        this);
    gameEvent->GetNearestResObj.Publish<&ResObjSystem::GetNearestResObj>(this);
}

std::int32_t ResObjSystem::DropsDoneAt(const ResObjComponent& resObj, std::int32_t maxHealth,
                                       std::int32_t health) {
    if (resObj.maxDropCount <= 0) {
        return 0;
    }
    // Tested before the division, so death yields the full count whatever the rounding. With 3
    // health and 5 drops the share per drop is 0: nothing falls while the object lives, and all 5
    // are due when it dies.
    if (health <= 0) {
        return resObj.maxDropCount;
    }
    const std::int32_t healthPerDrop = maxHealth / resObj.maxDropCount;
    if (healthPerDrop <= 0) {
        return 0;
    }
    // With 100 health and 5 drops each drop costs 20, so at 50 health 50 / 20 = 2 are done. With
    // 11 health and 4 drops each costs 2, and at 1 health 10 / 2 = 5 is capped to 4.
    const std::int32_t lost = maxHealth - std::clamp(health, 0, maxHealth);
    return std::min(lost / healthPerDrop, resObj.maxDropCount);
}

void ResObjSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    ResObjComponent* resObj = Kelbrin::ResetSpawned<ResObjComponent>(entity);
    if (resObj == nullptr) {
        return;
    }
    if (HealthComponent* health = entity.GetComponent<HealthComponent>()) {
        resObj->OnRegenerated.Add(this, [this, health] { gameEvent->OnResurrect.Raise(*health); });
        // Counts the drops that the health already lost stands for, so an object set up while
        // damaged does not throw them again at the next hit.
        resObj->droppedCount = DropsDoneAt(*resObj, health->CurrentMaxHealth(), health->currentHealth);
        // An object that is dead at set-up waits the full cool-down again. One that cannot regrow
        // keeps canDrop, but its count is already at the maximum, so nothing more is due.
        if (health->isDead && resObj->canRegenerate) {
            resObj->canDrop = false;
            resObj->regenerateCooldown = resObj->regenerateCooldownDuration;
            if (const Platform::SceneObject* at = resObj->regeneratePos.Get()) {
                entity.gameObject->SetPositionAndRotation(at->Position(), at->Rotation());
            }
        }
    }
    if (resObj->canRegenerate) {
        SetUpRegenerateCollider(*resObj);
    }
}

void ResObjSystem::SetUpRegenerateCollider(ResObjComponent& resObj) {
    ColliderTriggerProxy* proxy = resObj.regenerateCollider.Get();
    if (proxy == nullptr) {
        return;
    }
    // Cleared first so that setting up the same object again does not stack handlers; this removes
    // all other listeners on the proxy as well.
    proxy->ClearEvents();
    proxy->OnTriggerEnterEvent.Add(this, [&resObj](Platform::Collider& other) {
        if (IsPlayer(other)) {
            resObj.isPlayerInRegenerateCollider = true;
        }
    });
    proxy->OnTriggerExitEvent.Add(this, [&resObj](Platform::Collider& other) {
        if (IsPlayer(other)) {
            resObj.isPlayerInRegenerateCollider = false;
        }
    });
}

bool ResObjSystem::IsPlayer(const Platform::Collider& other) {
    Kelbrin::EntityComponent* ec = nullptr;
    return EntityComponentProxyUtility::TryGetEntityComponent(other, ec) &&
           ec->owner->HasComponent<PlayerComponent>();
}

// The damage asked for is not needed: the health after the hit tells how many drops are due.
void ResObjSystem::OnDropResByHealth(ResObjComponent& resObj, HealthComponent& health, std::int32_t) {
    if (!resObj.canDrop) {
        return;
    }
    const std::int32_t due = DropsDoneAt(resObj, health.CurrentMaxHealth(), health.currentHealth);
    // One hard hit can owe several drops: with 1 thrown and 3 due, Drop runs twice. The count
    // rises even when no template passes its chance, and healing never lowers it, so a healed
    // object drops again only once due exceeds the count.
    for (; resObj.droppedCount < due; ++resObj.droppedCount) {
        Drop(resObj);
    }
}

void ResObjSystem::Drop(ResObjComponent& resObj) {
    Platform::Random* random = services->random;
    if (random == nullptr || resObj.owner == nullptr) {
        return;
    }
    Platform::Rng shuffler = random->NewGenerator();
    // Reorders the component's own list in place. In mode One the first template to pass ends the
    // walk, so without the shuffle the earlier entries would be favoured.
    Morvalt::GenericUti::ListUtility::Shuffle(resObj.resDropPrefabs, shuffler);
    const Platform::Vec3 position = resObj.owner->gameObject->Position();
    for (const ResObjComponent::ResDropProperties& entry : resObj.resDropPrefabs) {
        // A chance of 1 always passes, whatever the draw.
        const float draw = random->Range(0.0f, 1.0f);
        if (entry.chance < 1.0f && draw >= entry.chance) {
            continue;
        }
        const float radius = random->Range(resObj.dropRadiusMin, resObj.dropRadiusMax);
        const float angle = random->Range(resObj.dropAngleMin, resObj.dropAngleMax) * Platform::Math::Deg2Rad;
        const Platform::Vec3 start = position + resObj.dropStartPosOffset;
        // A radius of 2 at 270 degrees lands 2 units towards world -z. The height is absolute and
        // does not follow the object's own.
        const Platform::Vec3 end{position.x + radius * std::cos(angle), DROP_END_POS_Y,
                                 position.z + radius * std::sin(angle)};
        if (Kelbrin::EntityComponent* prefab = entry.prefab.Get()) {
            gameEvent->OnDropRes.Raise(*prefab, start, end);
        }
        // A template that passes its chance uses up the request even if its prefab is empty.
        if (resObj.dropMode == ResObjComponent::DropMode::One) {
            return;
        }
    }
}

void ResObjSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<ResObjComponentGroup>(
        [this, deltaTime](ResObjComponentGroup& group) { UpdateRegeneration(*group.data1, deltaTime); });
}

void ResObjSystem::UpdateRegeneration(ResObjComponent& resObj, float deltaTime) {
    if (resObj.regenerateCooldown < 0.0f) {
        return;
    }
    resObj.regenerateCooldown -= deltaTime;
    if (resObj.regenerateCooldown > 0.0f) {
        return;
    }
    // A living object's clock runs too and is refused here because canDrop is still true. After a
    // refusal the next try comes a second later, so an object may regrow up to about a second
    // after the player has left.
    if (!resObj.canRegenerate || resObj.canDrop || resObj.isPlayerInRegenerateCollider) {
        resObj.regenerateCooldown = ResObjComponent::TRY_REGENERATE_AGAIN_COOLDOWN;
        return;
    }
    // Both fields are set before the callbacks run, so handlers see an object that is ready to
    // drop. The cool-down normally stays below 0 from here, which stops the clock until the next
    // death.
    resObj.canDrop = true;
    resObj.droppedCount = 0;
    if (!resObj.OnRegenerated.IsEmpty()) {
        resObj.OnRegenerated.Invoke();
    }
}

void ResObjSystem::OnStartCooldownResObjRegeneration(ResObjComponent& resObj) {
    // OnDropResByHealth ignores an object whose canDrop is false, so the request for the killing
    // hit has to arrive before this call for the remaining drops to be thrown.
    resObj.canDrop = false;
    resObj.regenerateCooldown = resObj.regenerateCooldownDuration;
}

ResObjComponent* ResObjSystem::GetNearestResObj(GetResObjParameters& parameters) {
    ResObjComponent* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    entityManager->Foreach<ResObjComponentGroup>([&](ResObjComponentGroup& group) {
        ResObjComponent& resObj = *group.data1;
        const Kelbrin::Entity& entity = *group.entity;
        const auto& ids = parameters.TargetIDs;
        // An empty TargetIDs matches nothing, and an object without an id matches only if the list
        // holds a null.
        if (!entity.gameObject->ActiveInHierarchy() ||
            std::find(ids.begin(), ids.end(), resObj.id.Get()) == ids.end() ||
            !MatchesHealthState(entity, parameters.HealthState)) {
            return;
        }
        const float distance = Platform::Vec3::Distance(parameters.TargetPos, entity.gameObject->Position());
        // The strict comparison keeps the first object visited when two are equally near; with no
        // match the result is null.
        if (distance < best) {
            best = distance;
            nearest = &resObj;
        }
    });
    return nearest;
}

} // namespace Tavrilo

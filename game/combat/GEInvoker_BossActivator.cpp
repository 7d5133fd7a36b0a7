/*
 * Turns one invocation into a series of events on the boss's components, directly or through a
 * routine that waits first. Both paths end in Activate, which looks up the bus, the player and the
 * boss's components at that moment, so a delayed activation works with the state after the wait.
 */
#include "game/combat/GEInvoker_BossActivator.h"

#include "game/combat/EnemyAttackComponent.h"
#include "game/combat/EnemyMoveComponent.h"
#include "game/combat/EnemySpawnerComponent.h"
#include "game/combat/HealthComponent.h"
#include "game/player/PlayerComponent.h"
#include "platform/Services.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/RoutineScheduler.h"

namespace Tavrilo {

void GEInvoker_BossActivator::InvokeGE() {
    if (FindGameHost() == nullptr) {
        return;
    }
    // The default delay of -1 takes this branch, so no routine is needed.
    if (delay <= 0.0f) {
        Activate();
        return;
    }
    Platform::Services* services = GetSceneObject().GetScene()->Manager().GetServices();
    if (services != nullptr && services->routines != nullptr) {
        services->routines->Start(*this, ActivateAfterDelay(delay));
    }
}

Platform::Routine GEInvoker_BossActivator::ActivateAfterDelay(float seconds) {
    co_await Platform::WaitSeconds(seconds);
    Activate();
}

void GEInvoker_BossActivator::Activate() {
    Kelbrin::GameEvent* bus = FindGameEvent();
    PlayerComponent* player = bus != nullptr ? bus->GetPlayer.Raise() : nullptr;
    // Without a player nothing is woken, not even the animator, because the move target must be
    // known.
    if (player == nullptr || player->owner == nullptr) {
        return;
    }
    if (auto* health = BuiltComponent<HealthComponent>(boss)) {
        bus->OnSetHealthCanBeDamaged.Raise(*health);
    }
    if (auto* move = BuiltComponent<EnemyMoveComponent>(boss)) {
        bus->OnAllowEnemyMove.Raise(*move);
        bus->OnSetEnemyMoveTarget.Raise(*move, *player->owner->gameObject);
    }
    if (auto* attack = BuiltComponent<EnemyAttackComponent>(boss)) {
        bus->OnAllowEnemyAttack.Raise(*attack);
    }
    if (auto* spawner = BuiltComponent<EnemySpawnerComponent>(boss)) {
        bus->OnActivateEnemySpawner.Raise(*spawner);
        bus->OnStartEnemySpawner.Raise(*spawner);
    }
    // The animator is set separately from the boss, so its parameters change even when the boss
    // has none of the components above.
    if (Platform::AnimationController* controller = animator.Get()) {
        for (const BoolParameter& parameter : boolParameters) {
            controller->SetBool(parameter.parameterName, parameter.boolValue);
        }
    }
}

} // namespace Tavrilo

/*
 * Sorts the target into one kind by its components, then tests that kind's flag against the
 * attack's mask.
 */
#include "game/swing/TargetTypeUtility.h"

#include "game/combat/EnemyComponent.h"
#include "game/player/PlayerComponent.h"

namespace Tavrilo {

bool TargetTypeUtility::ValidateTargetType(TargetType targetType, const Kelbrin::Entity& target) {
    TargetType kind = TargetType::Other;
    // Enemy wins when both components are present.
    if (target.HasComponent<EnemyComponent>()) {
        kind = TargetType::Enemy;
    } else if (target.HasComponent<PlayerComponent>()) {
        kind = TargetType::Player;
    }
    return HasTargetFlag(targetType, kind);
}

} // namespace Tavrilo

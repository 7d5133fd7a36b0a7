/*
 * Picks the single best bonus instead of adding them up: matching entries of 3 and 5 give 5.
 */
#include "game/common/HVAttackUtility.h"

#include <algorithm>

namespace Tavrilo {

std::int32_t HVAttackUtility::GetExtraAttack(const std::vector<HVAttack>& hvAttacks,
                                             const std::vector<Platform::AssetRef<HVType>>& hvTypes) {
    std::int32_t result = 0;
    for (const HVAttack& attack : hvAttacks) {
        // An entry without a target is skipped, so it cannot match an equally unset reference in
        // hvTypes.
        if (attack.HVTarget() == nullptr) {
            continue;
        }
        const bool matches = std::find(hvTypes.begin(), hvTypes.end(), attack.hvTarget) != hvTypes.end();
        if (matches) {
            result = std::max(result, attack.ExtraAttack());
        }
    }
    return result;
}

} // namespace Tavrilo

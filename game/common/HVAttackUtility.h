// The extra attack of a list of extra attacks against a target of some classes.
#pragma once

#include <cstdint>
#include <vector>

#include "game/common/HVAttack.h"

namespace Tavrilo {

class HVAttackUtility {
public:
    // The greatest extraAttack among the entries aimed at one of hvTypes; 0 when none matches. The result
    // starts at 0 and only grows, so negative extra attacks never lower it.
    static std::int32_t GetExtraAttack(const std::vector<HVAttack>& hvAttacks,
                                       const std::vector<Platform::AssetRef<HVType>>& hvTypes);
};

} // namespace Tavrilo

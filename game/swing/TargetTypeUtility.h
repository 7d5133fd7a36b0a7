// Whether an attack aimed at some kinds of entity may affect a given target.
#pragma once

#include "framework/ecs/Entity.h"
#include "game/swing/TargetType.h"

namespace Tavrilo {

class TargetTypeUtility {
public:
    // The target is an Enemy if it holds an EnemyComponent, else a Player if it holds a PlayerComponent,
    // else Other; true when targetType contains that kind's flag.
    static bool ValidateTargetType(TargetType targetType, const Kelbrin::Entity& target);
};

} // namespace Tavrilo

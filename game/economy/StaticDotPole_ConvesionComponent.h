// StaticDotPole_ConvesionComponent: its data, authored in content and reset when its entity is registered.
// Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"

namespace Tavrilo {

class StaticDotPole_ConvesionComponent final : public Kelbrin::ComponentOf<StaticDotPole_ConvesionComponent> {
    KELBRIN_COMPONENT(StaticDotPole_ConvesionComponent)
};

} // namespace Tavrilo

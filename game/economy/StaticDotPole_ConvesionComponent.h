// StaticDotPole_ConvesionComponent: the conversion widgets of a converter's label (the rate, the progress
// gauge and the input and output counts). Authored in content and reset when its entity is registered.
#pragma once

#include "framework/ecs/IComponent.h"

namespace Tavrilo {

class StaticDotPole_ConvesionComponent final : public Kelbrin::ComponentOf<StaticDotPole_ConvesionComponent> {
    KELBRIN_COMPONENT(StaticDotPole_ConvesionComponent)
};

} // namespace Tavrilo

// QualityControllerComponent: the quality level the game runs at, picked at start from the device's
// operating-system version. Authored in content and reset when its entity is registered; the group below is
// the one its system iterates.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class QualityControllerComponent final : public Kelbrin::ComponentOf<QualityControllerComponent> {
    KELBRIN_COMPONENT(QualityControllerComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class QualitySettingComponentGroup final
    : public Kelbrin::ComponentGroup<QualitySettingComponentGroup, QualityControllerComponent> {
    KELBRIN_GROUP(QualitySettingComponentGroup)
};

} // namespace Tavrilo

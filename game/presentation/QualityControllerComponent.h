// QualityControllerComponent: its data, authored in content and reset when its entity is registered, and the
// group its system iterates. Fields arrive with the system that owns the feature.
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

// QualityControllerComponent: the quality level the game runs at, picked at start from the device's
// operating-system version (or the level chosen for the run). Authored in content and reset when its entity
// is registered; the group below is the one its system iterates.
#pragma once

#include <cstdint>

#include "framework/ecs/IComponent.h"
#include "framework/event/GameEventTypes.h"
#include "framework/groups/ComponentGroup.h"
#include "platform/reflect/EnumField.h"

namespace Tavrilo {

// The level index is the platform's quality level.
enum class QualityControllerQuality : std::int32_t { Low = 0, Medium = 1, High = 2 };

class QualityControllerComponent final : public Kelbrin::ComponentOf<QualityControllerComponent> {
    KELBRIN_COMPONENT(QualityControllerComponent)

public:
    using Quality = QualityControllerQuality;
    // Android versions up to this one run at the lowest level.
    static constexpr int LOW_QUALITY_ANDROID_VERSION_THRESHOLD = 12;

    // Properties
    // Overwritten at set-up by the level picked from the device.
    Quality currentQuality = Quality::Medium;

    template <class V> void Visit(V& v) { v("currentQuality", currentQuality); }

    // Sets every run-time field back to its start value (it has none).
    void ResetRuntimeData() {}
};

class QualitySettingComponentGroup final
    : public Kelbrin::ComponentGroup<QualitySettingComponentGroup, QualityControllerComponent> {
    KELBRIN_GROUP(QualitySettingComponentGroup)
};

} // namespace Tavrilo

template <> struct Platform::EnumNames<Tavrilo::QualityControllerQuality> {
    static constexpr EnumEntry ENTRIES[] = {{0, "Low"}, {1, "Medium"}, {2, "High"}};
};

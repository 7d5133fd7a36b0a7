// Picks the quality level at set-up (the level chosen for the run, else from the device's Android version:
// 12 or older runs at Low, anything else at Medium), sets the platform to it at game start and announces it.
// Serves: OnSpawnedEntity
// Raises: OnQualitySettingChanged
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/presentation/QualityControllerComponent.h"
#include "platform/reflect/Handle.h"

namespace Tavrilo {

class QualityControllerSystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(QualityControllerSystem)

public:
    Platform::Handle<QualityControllerComponent> component;

    void SetupEvents() override;
    void StartGame() override;

    // The level for an operating-system description when the run chose none.
    static QualityControllerQuality QualityForOperatingSystem(std::string_view operatingSystem);

private:
    void OnSpawnedEntity(Kelbrin::Entity& entity);
};

} // namespace Tavrilo

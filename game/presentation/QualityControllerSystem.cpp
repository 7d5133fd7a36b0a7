/*
 * Picks a quality level when the controller entity registers and applies it when the game starts.
 * The level is kept in the component between those two steps, so an entity registered after
 * StartGame has its level stored but not applied by this code.
 */
#include "game/presentation/QualityControllerSystem.h"

#include <algorithm>

#include "framework/event/GameEvent.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/presentation/DeviceInfo.h"
#include "platform/Services.h"
#include "platform/device/Device.h"

namespace Tavrilo {

void QualityControllerSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&QualityControllerSystem::OnSpawnedEntity>(this);
}

// Version 12 gives Low and 13 gives Medium. Text without a recognisable Android version also gives
// Medium, and High is not reachable from here, only through a chosen level.
QualityControllerQuality
QualityControllerSystem::QualityForOperatingSystem(std::string_view operatingSystem) {
    int version = 0;
    if (DeviceInfo::TryGetAndroidVersion(operatingSystem, version) &&
        version <= QualityControllerComponent::LOW_QUALITY_ANDROID_VERSION_THRESHOLD) {
        return QualityControllerQuality::Low;
    }
    return QualityControllerQuality::Medium;
}

void QualityControllerSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    QualityControllerComponent* quality = Kelbrin::TakeFirstSpawned(component, entity);
    if (quality == nullptr) {
        return;
    }
    const Platform::Device* device = services != nullptr ? services->device : nullptr;
    if (device != nullptr && device->chosenQuality) {
        // Clamping to the device's range comes before the cast, and the return below keeps the
        // version rule from replacing the choice.
        quality->currentQuality = static_cast<QualityControllerQuality>(std::clamp(
            *device->chosenQuality, Platform::Device::LOWEST_QUALITY, Platform::Device::HIGHEST_QUALITY));
        return;
    }
    quality->currentQuality = QualityForOperatingSystem(device != nullptr ? device->operatingSystem : "");
}

void QualityControllerSystem::StartGame() {
    const QualityControllerComponent* quality = component.Get();
    if (quality == nullptr) {
        return;
    }
    if (services != nullptr && services->device != nullptr) {
        // The platform level is set before the event is raised, so handlers run with it already
        // requested; without a device the event is still raised.
        services->device->SetQualityLevel(static_cast<int>(quality->currentQuality), true);
    }
    gameEvent->OnQualitySettingChanged.Raise(quality->currentQuality);
}

} // namespace Tavrilo

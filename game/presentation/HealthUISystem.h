// Hands out health bars: the first registered health-bar provider gives its template to healths that name
// none, and each bar is taken from the pool, placed at the point it will follow and announced. Without a
// provider no bar appears.
// Serves: OnSpawnedEntity; answers OnSpawnHealthBar
// Raises: OnSpawnEntityFromPool, OnSpawnedEntity
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/presentation/HealthBarComponent.h"
#include "game/presentation/HealthUIComponent.h"
#include "platform/reflect/Handle.h"

namespace Tavrilo {

class HealthUISystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(HealthUISystem)

public:
    void SetupEvents() override;

private:
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    // A new bar from prefab (none: the provider's template) following point, or null without a provider.
    HealthBarComponent* OnSpawnHealthBar(Kelbrin::EntityComponent* prefab, Platform::SceneObject& point);

    Platform::Handle<HealthUIComponent> component;
};

} // namespace Tavrilo

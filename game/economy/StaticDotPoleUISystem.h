// The pool front of the static labels: the first label canvas registered holds every label; a label is
// taken from the pool under it (the default template, or one the caller gives), filled and shown, and
// leaves once its hide animation has run.
// Serves: OnSpawnedEntity, OnSpawnStaticDotPole, OnSpawnStaticDotPoleCustom (published),
//         OnRemoveStaticDotPole (the sole handler)
// Raises: OnSpawnEntityFromPool, OnSpawnedEntity, OnRemovedEntity, OnUpdateStaticDotPole,
//         OnShowStaticDotPole, OnHideStaticDotPole
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/ecs/EntityComponent.h"
#include "framework/systems/AGameSystem.h"
#include "game/economy/StaticDotPoleComponent.h"
#include "game/economy/StaticDotPoleData.h"
#include "game/economy/StaticDotPoleUIComponent.h"

namespace Tavrilo {

class StaticDotPoleUISystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(StaticDotPoleUISystem)

public:
    void SetupEvents() override;

    // The first label canvas registered; later ones are ignored.
    Platform::Handle<StaticDotPoleUIComponent> component;

private:
    // Bus handlers, in bus order.
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    StaticDotPoleComponent* OnSpawnStaticDotPole(StaticDotPoleData& data);
    StaticDotPoleComponent* OnSpawnStaticDotPoleCustom(StaticDotPoleData& data,
                                                       Kelbrin::EntityComponent& prefab);
    StaticDotPoleComponent* Spawn(StaticDotPoleData& data, Kelbrin::EntityComponent* prefab);
    void OnRemoveStaticDotPole(StaticDotPoleComponent& label);
};

} // namespace Tavrilo

// Turns the hits on a resource object into drops thrown around it, brings the object back some time after
// it died (never while the player stands in its regrowth trigger), and answers which living object of
// given kinds is nearest to a point.
// Drops per hit: with H the object's maximum health and P = floor(H / maxDropCount) health per drop, an
// object at health h has dropped min(floor((H - h) / P), maxDropCount); a hit throws what that count has
// grown by since the object's last drop, and the killing hit throws the rest, so an object drops exactly
// maxDropCount over its life.
// Serves: OnSpawnedEntity, OnDropResByHealth, OnStartCooldownResObjRegeneration, GetNearestResObj
// Raises: OnDropRes, OnResurrect
#pragma once

#include <cstdint>

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/economy/GetResObjParameters.h"
#include "game/economy/ResObjComponent.h"
#include "platform/physics/Collider.h"

namespace Tavrilo {

class HealthComponent;

class ResObjSystem final : public Kelbrin::AGameSystem, public Kelbrin::IUpdateSystem {
    KELBRIN_SYSTEM(ResObjSystem)

public:
    // The absolute world height drops land at.
    static constexpr float DROP_END_POS_Y = 0.33f;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    // How many drops an object of maximum health maxHealth has thrown by the time its health is health.
    static std::int32_t DropsDoneAt(const ResObjComponent& resObj, std::int32_t maxHealth,
                                    std::int32_t health);

private:
    // Bus handlers, in bus order.
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnDropResByHealth(ResObjComponent& resObj, HealthComponent& health, std::int32_t damagePower);
    void OnStartCooldownResObjRegeneration(ResObjComponent& resObj);
    ResObjComponent* GetNearestResObj(GetResObjParameters& parameters);

    // One drop request: a shuffled walk of the templates, each passing its chance.
    void Drop(ResObjComponent& resObj);
    void UpdateRegeneration(ResObjComponent& resObj, float deltaTime);
    void SetUpRegenerateCollider(ResObjComponent& resObj);
    static bool IsPlayer(const Platform::Collider& other);
};

} // namespace Tavrilo

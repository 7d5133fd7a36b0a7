// Resource converters: a player with a collector standing in an active converter's pay zone feeds it one
// unit of its input item per interval; each unit buys running time, and every batch of running time makes
// the output item, shown as tokens on the converter's shelf until a collector stands in the pay zone and
// takes all of it, the tokens flying to the player. Queues and clocks are stored by converter id.
// Serves: OnSpawnedEntity, OnActivateResConverter
// Raises: OnDecreaseCollectorItem, OnIncreaseCollectorItem, OnDropRes (query),
// OnSetTrueResDropCanBeCollected,
//         OnCollectResDrop, OnSpawnStaticDotPoleCustom (query), OnRemoveStaticDotPole, OnSpawnEntityFromPool,
//         OnSpawnedEntity, OnRemovedEntity
#pragma once

#include <vector>

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/common/GameData.h"
#include "game/economy/ResConverterComponent.h"
#include "platform/physics/Collider.h"

namespace Tavrilo {

class ResConverterSystem final : public Kelbrin::AGameSystem, public Kelbrin::IUpdateSystem {
    KELBRIN_SYSTEM(ResConverterSystem)

public:
    void SetupEvents() override;
    void Load(GameData& gameData) override;
    void Save(GameData& gameData) override;
    void OnUpdate(float deltaTime) override;

    // The save document's converter records from Load on; an empty list of the system's own before.
    std::vector<GameData::ResConverterData>* saveDatas = &ownSaveDatas_;

private:
    // Bus handlers, in bus order.
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnActivateResConverter(ResConverterComponent& converter);

    void SetZonesEnabled(ResConverterComponent& converter, bool enabled) const;
    void LoadRecord(ResConverterComponent& converter);

    // The pay zone and the label zone.
    void OnPayZoneEnter(ResConverterComponent& converter, Platform::Collider& other);
    void OnPayZoneExit(ResConverterComponent& converter, Platform::Collider& other);
    void OnLabelZoneEnter(ResConverterComponent& converter, Platform::Collider& other);
    void OnLabelZoneExit(ResConverterComponent& converter, Platform::Collider& other);

    // The steps of one frame of one converter, in frame order.
    void AdvancePayment(ResConverterComponent& converter, float deltaTime);
    void PayOneUnit(ResConverterComponent& converter, ResCollectorComponent& collector);
    static void AdvanceModels(ResConverterComponent& converter, float deltaTime);
    void AdvanceConversion(ResConverterComponent& converter, float deltaTime);
    void HandOver(ResConverterComponent& converter);

    // The floating label: spawned once while the hero is near, refreshed every frame.
    void ShowLabel(ResConverterComponent& converter);
    void HideLabel(ResConverterComponent& converter);
    void RefreshLabel(ResConverterComponent& converter);

    // A token in the first free slot of the shelf; none when every slot is taken.
    void SpawnToken(ResConverterComponent& converter);

    std::vector<GameData::ResConverterData> ownSaveDatas_;
};

} // namespace Tavrilo

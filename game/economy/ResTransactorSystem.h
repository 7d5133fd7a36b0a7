// Pay zones: while the player stands in a zone's inner volume, one carried unit per interval leaves the
// collector, in the order of the zone's prices, and flies as a small model into the zone; the outer volume
// shows the zone's price panel. The last unit completes the zone: its panel is handed back with the
// completion animation, its effect shows, and the siblings on its entity (a building, an upgrade-card
// zone, a label zone, a converter) are told. Paid counts are kept per zone in the save.
// Serves: OnSpawnedEntity, OnEnableResTransactorDetectable
// Raises: OnDecreaseCollectorItem, OnSpawnResDotPole, OnUpdateResDotPole, OnShowResDotPole,
//         OnHideResDotPole, OnBeatResDotPole, OnRemoveResDotPole_Completed, onVibrate,
//         OnSpawnEntityFromPool, OnSpawnedEntity, OnRemovedEntity, OnDelayInvoke, OnBuildBuildingPartly,
//         OnBuildBuildingCompletely, OnActivateUpgradeDotPoleShower, OnActivateStaticDotPoleShower,
//         OnActivateResConverter
#pragma once

#include <vector>

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/common/GameData.h"
#include "game/economy/ResDotPoleData.h"
#include "game/economy/ResTransactorComponent.h"
#include "platform/physics/Collider.h"

namespace Tavrilo {

class ResTransactorSystem final : public Kelbrin::AGameSystem, public Kelbrin::IUpdateSystem {
    KELBRIN_SYSTEM(ResTransactorSystem)

public:
    void SetupEvents() override;
    void Load(GameData& gameData) override;
    void Save(GameData& gameData) override;
    void OnUpdate(float deltaTime) override;

    // The save document's list of zones from Load on; an empty list of the system's own before.
    std::vector<GameData::ResTransactorData>* saveDatas = &ownSaveDatas_;

private:
    // Bus handlers, in bus order.
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnEnableResTransactorDetectable(ResTransactorComponent& transactor);

    void Subscribe(ResTransactorComponent& transactor);
    void WireSiblings(ResTransactorComponent& transactor);
    void SetDetectable(ResTransactorComponent& transactor, bool detectable) const;
    void LoadPaidCounts(ResTransactorComponent& transactor) const;
    // The state a zone was restored in: its marker, or for a zone paid in full its label, card and
    // converter siblings and its bound callbacks.
    void ApplyLoaded(ResTransactorComponent& transactor);
    void RaiseActivations(ResTransactorComponent& transactor) const;

    void OnFarEnter(ResTransactorComponent& transactor, Platform::Collider& other);
    void OnFarExit(ResTransactorComponent& transactor, Platform::Collider& other);
    void OnNearEnter(ResTransactorComponent& transactor, Platform::Collider& other);
    void OnNearExit(ResTransactorComponent& transactor, Platform::Collider& other);

    void Tick(ResTransactorComponent& transactor, float deltaTime);
    void PayOne(ResTransactorComponent& transactor, ResCollectorComponent& collector);
    void FlyModel(ResTransactorComponent& transactor, const ResCollectorComponent& collector,
                  const ResItem& item);
    void Complete(ResTransactorComponent& transactor);
    ResDotPoleData PoleData(const ResTransactorComponent& transactor) const;

    std::vector<GameData::ResTransactorData> ownSaveDatas_;
};

} // namespace Tavrilo

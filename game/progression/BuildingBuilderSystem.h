// Buildings raised by payments: the pay zone on the building's entity reports the paid ratio after every
// unit and the moment everything is paid; the building shows the stage of that ratio, grows the newly shown
// stage with an effect, and when finished switches its built and not-built objects and tells the quests.
// Progress is kept per building in the save; a building comes back at its stored stage without animation.
// Answers which building of given kinds is nearest.
// Serves: OnSpawnedEntity, OnBuildBuildingCompletely, OnBuildBuildingPartly, GetNearestBuilding (published)
// Raises: OnQuest_BuildingBuilt, OnUpdateInvoke, OnRemoveInvoke, OnSpawnEntityFromPool, OnSpawnedEntity
#pragma once

#include <vector>

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/common/GameData.h"
#include "game/progression/BuildingBuilderComponent.h"
#include "game/progression/GetBuildingParameters.h"

namespace Tavrilo {

class BuildingBuilderSystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(BuildingBuilderSystem)

public:
    using GetBuildingParameters = Tavrilo::GetBuildingParameters;

    void SetupEvents() override;
    void Load(GameData& gameData) override;
    void Save(GameData& gameData) override;

    // The save document's list of buildings from Load on; an empty list of the system's own before.
    std::vector<GameData::BuildingBuilderData>* saveDatas = &ownSaveDatas_;

private:
    // Bus handlers, in bus order.
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void BuildCompletely(BuildingBuilderComponent& building);
    void BuildPartly(BuildingBuilderComponent& building, float ratio);
    BuildingBuilderComponent* GetNearestBuilding(GetBuildingParameters& parameters);

    void BuildPartlyInstantly(BuildingBuilderComponent& building, float ratio) const;
    void BuildCompletelyInstantly(BuildingBuilderComponent& building);
    void SwitchBuiltObjects(BuildingBuilderComponent& building) const;
    void Unbuild(BuildingBuilderComponent& building) const;
    void LoadToComponent(BuildingBuilderComponent& building);
    void SaveFromComponent(const BuildingBuilderComponent& building);
    void Grow(BuildingBuilderComponent& building, int part);
    void PlaceEffect(const BuildingBuilderComponent& building, int part);

    std::vector<GameData::BuildingBuilderData> ownSaveDatas_;
};

} // namespace Tavrilo

// Switches the branches of map activators on and off as a whole: activation registers a branch's entities
// (each before its object is switched on) and shows its objects; deactivation hides them and removes the
// entities. At set-up an activator activates the branches marked initially active, or with isSaveable the
// ones its stored record lists; Save stores each saveable activator's active set, with future states
// deciding for the branches that carry one.
// Serves: OnSpawnedEntity, OnActivateBranch, OnDeactivateBranch, OnSetBranchFutureState
// Raises: OnSpawnedEntity, OnRemovedEntity
#pragma once

#include <string>
#include <vector>

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/common/GameData.h"
#include "game/progression/BranchActivatorComponent.h"

namespace Tavrilo {

class BranchActivatorSystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(BranchActivatorSystem)

public:
    // The document's branchActivatorDatas, from Load.
    std::vector<GameData::BranchActivatorData>* saveDatas = nullptr;

    void SetupEvents() override;
    void Load(GameData& gameData) override;
    void Save(GameData& gameData) override;

    // The ids a save stores as active for the activator, in branch order.
    static std::vector<std::string> StoredActiveIds(const BranchActivatorComponent& activator);

private:
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnActivateBranch(BranchActivatorComponent& activator, const std::string& branchId);
    void OnDeactivateBranch(BranchActivatorComponent& activator, const std::string& branchId);
    void OnSetBranchFutureState(BranchActivatorComponent& activator, const std::string& branchId,
                                BranchActivatorFutureActiveState futureState);

    void Activate(BranchActivatorComponent::Branch& branch);
    void Deactivate(BranchActivatorComponent::Branch& branch);
};

} // namespace Tavrilo

/*
 * Turns bus events into changes on the branches held by each BranchActivatorComponent; the system
 * itself keeps only the saveDatas pointer. Load has to come before an activator is registered, or
 * its stored record is not consulted and the authored flags decide. The activate and deactivate
 * handlers look a branch up by id and pass it to Activate or Deactivate, which act only when
 * isActivate would change. A future state touches neither of them: StoredActiveIds reads it when
 * Save writes the records that OnSpawnedEntity applies at a later set-up.
 */
#include "game/progression/BranchActivatorSystem.h"

#include <algorithm>

#include "framework/event/GameEvent.h"
#include "framework/groups/EntityManager.h"
#include "framework/systems/SpawnedComponent.h"

namespace Tavrilo {

void BranchActivatorSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&BranchActivatorSystem::OnSpawnedEntity>(this);
    gameEvent->OnActivateBranch.Attach<&BranchActivatorSystem::OnActivateBranch>(this);
    gameEvent->OnDeactivateBranch.Attach<&BranchActivatorSystem::OnDeactivateBranch>(this);
    gameEvent->OnSetBranchFutureState.Attach<&BranchActivatorSystem::OnSetBranchFutureState>(this);
}

void BranchActivatorSystem::Load(GameData& gameData) {
    // Points into the document instead of copying the list, so the document has to outlive the use
    // of this pointer.
    saveDatas = &gameData.Save().branchActivatorDatas;
}

void BranchActivatorSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    BranchActivatorComponent* activator = Kelbrin::ResetSpawned<BranchActivatorComponent>(entity);
    if (activator == nullptr) {
        return;
    }
    if (activator->isSaveable && saveDatas != nullptr) {
        const auto stored =
            std::find_if(saveDatas->begin(), saveDatas->end(),
                         [&](const GameData::BranchActivatorData& d) { return d.ID() == activator->id; });
        if (stored != saveDatas->end()) {
            const std::vector<std::string>& active = stored->ActiveBranchesIDs();
            for (BranchActivatorComponent::Branch& branch : activator->branches) {
                // The record overrides the authored flag in both directions. If a is authored
                // active and the record lists only b, a becomes false and b true. A branch the
                // record does not name therefore starts inactive, even if it was added to the
                // content after the save.
                branch.isInitiallyActive = std::find(active.begin(), active.end(), branch.id) != active.end();
            }
        }
    }
    // Runs after the record is applied, so the same loop serves authored and stored flags.
    for (BranchActivatorComponent::Branch& branch : activator->branches) {
        if (branch.isInitiallyActive) {
            Activate(branch);
        }
    }
}

void BranchActivatorSystem::OnActivateBranch(BranchActivatorComponent& activator,
                                             const std::string& branchId) {
    // An id the activator does not have is ignored.
    if (BranchActivatorComponent::Branch* branch = activator.FindBranch(branchId)) {
        Activate(*branch);
    }
}

void BranchActivatorSystem::OnDeactivateBranch(BranchActivatorComponent& activator,
                                               const std::string& branchId) {
    if (BranchActivatorComponent::Branch* branch = activator.FindBranch(branchId)) {
        Deactivate(*branch);
    }
}

void BranchActivatorSystem::OnSetBranchFutureState(BranchActivatorComponent& activator,
                                                   const std::string& branchId,
                                                   BranchActivatorFutureActiveState futureState) {
    if (BranchActivatorComponent::Branch* branch = activator.FindBranch(branchId)) {
        branch->futureState = futureState;
    }
}

// Each entity is set up before its object is switched on. An entity component that is already registered
// (a pooled entity back in use, or one a map load registered) is not announced a second time.
void BranchActivatorSystem::Activate(BranchActivatorComponent::Branch& branch) {
    if (branch.isActivate) {
        return;
    }
    // Set before any event is raised: a handler that asks for the same branch again while its
    // entities are being registered stops at the check above.
    branch.isActivate = true;
    for (const Platform::Handle<Kelbrin::EntityComponent>& held : branch.ecs) {
        Kelbrin::EntityComponent* holder = held.Get();
        if (holder == nullptr) {
            continue;
        }
        Kelbrin::Entity* entity = holder->ToEntity();
        if (entity == nullptr) {
            continue;
        }
        // Only the announcement depends on registration; the object is switched on below in either
        // case.
        if (!entityManager->IsRegistered(*entity)) {
            gameEvent->OnSpawnedEntity.Raise(*entity);
        }
        holder->GetSceneObject().SetActive(true);
    }
    for (const Platform::Handle<Platform::SceneObject>& object : branch.gos) {
        if (Platform::SceneObject* o = object.Get()) {
            o->SetActive(true);
        }
    }
    // Invoked last, so the callbacks find the branch's entities and objects already switched on.
    branch.onActivated.Invoke();
}

void BranchActivatorSystem::Deactivate(BranchActivatorComponent::Branch& branch) {
    if (!branch.isActivate) {
        return;
    }
    branch.isActivate = false;
    for (const Platform::Handle<Kelbrin::EntityComponent>& held : branch.ecs) {
        Kelbrin::EntityComponent* holder = held.Get();
        // Uses the existing owner, where Activate calls ToEntity: a holder without an entity is
        // passed over and its object is left as it is.
        if (holder == nullptr || holder->owner == nullptr) {
            continue;
        }
        holder->GetSceneObject().SetActive(false);
        // An entity already unregistered, for instance one removed during play, is still hidden
        // but not announced as removed again.
        if (entityManager->IsRegistered(*holder->owner)) {
            gameEvent->OnRemovedEntity.Raise(*holder->owner);
        }
    }
    for (const Platform::Handle<Platform::SceneObject>& object : branch.gos) {
        if (Platform::SceneObject* o = object.Get()) {
            o->SetActive(false);
        }
    }
    branch.onDeactivated.Invoke();
}

std::vector<std::string> BranchActivatorSystem::StoredActiveIds(const BranchActivatorComponent& activator) {
    using State = BranchActivatorFutureActiveState;
    std::vector<std::string> ids;
    for (const BranchActivatorComponent::Branch& branch : activator.branches) {
        // Active and Deactive outrank the present state. With a active and Current, b active but
        // Deactive, and c inactive but Active, the result is a and c.
        if (branch.futureState == State::Active ||
            (branch.futureState == State::Current && branch.isActivate)) {
            ids.push_back(branch.id);
        }
    }
    return ids;
}

void BranchActivatorSystem::Save(GameData& gameData) {
    std::vector<GameData::BranchActivatorData>& stored = gameData.Save().branchActivatorDatas;
    entityManager->Foreach<BranchActivatorComponentGroup>([&stored](BranchActivatorComponentGroup& group) {
        const BranchActivatorComponent& activator = *group.data1;
        if (!activator.isSaveable) {
            return;
        }
        // Records are matched by id alone, so saveable activators need distinct ids; two with the
        // same id would write to one record.
        const auto record =
            std::find_if(stored.begin(), stored.end(),
                         [&](const GameData::BranchActivatorData& d) { return d.ID() == activator.id; });
        if (record != stored.end()) {
            // Replaces the whole list. An empty one is stored too, and then starts every branch
            // inactive.
            record->SetActiveBranchesIDs(StoredActiveIds(activator));
        } else {
            stored.emplace_back(activator.id, StoredActiveIds(activator));
        }
    });
}

} // namespace Tavrilo

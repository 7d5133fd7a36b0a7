/*
 * Moves upgrade levels between the save document and the holder components. Load only keeps a
 * pointer into the document, so it must run before a holder spawns for the stored levels to reach
 * it, and Save writes straight through that pointer. Upgrades are matched by id, not by position,
 * so the authored list can be reordered.
 */
#include "game/progression/UpgradeHolderSystem.h"

#include "framework/event/GameEvent.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/player/PlayerComponent.h"
#include "game/progression/UpgradeHolderComponent.h"

namespace Tavrilo {

void UpgradeHolderSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&UpgradeHolderSystem::OnSpawnedEntity>(this);
}

void UpgradeHolderSystem::Load(GameData& gameData) {
    saveDatas = &gameData.Save().upgradeDatas;
}

void UpgradeHolderSystem::Save(GameData&) {
    const PlayerComponent* player = gameEvent->GetPlayer.Raise();
    const UpgradeHolderComponent* holder = player != nullptr && player->owner != nullptr
                                               ? player->owner->GetComponent<UpgradeHolderComponent>()
                                               : nullptr;
    // Without a player holder the stored list is left as it was, rather than emptied.
    if (holder == nullptr) {
        return;
    }
    saveDatas->clear();
    for (const UpgradeHolderComponent::UpgradeRuntime& runtime : holder->upgrades) {
        if (const Upgrade* upgrade = runtime.GetUpgrade()) {
            saveDatas->emplace_back(upgrade->ID(), runtime.Level());
        }
    }
}

void UpgradeHolderSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    UpgradeHolderComponent* holder = Kelbrin::ResetSpawned<UpgradeHolderComponent>(entity);
    if (holder == nullptr) {
        return;
    }
    // A stored id that the holder lacks is ignored, and its upgrades without a stored entry stay
    // at level 0.
    for (const GameData::UpgradeData& stored : *saveDatas) {
        for (UpgradeHolderComponent::UpgradeRuntime& runtime : holder->upgrades) {
            if (runtime.GetUpgrade() != nullptr && runtime.GetUpgrade()->ID() == stored.ID()) {
                runtime.SetLevel(stored.Level());
                break;
            }
        }
    }
    // A separate pass after restoring, so upgrades at level 0 are applied too.
    for (const UpgradeHolderComponent::UpgradeRuntime& runtime : holder->upgrades) {
        if (const Upgrade* upgrade = runtime.GetUpgrade()) {
            upgrade->ApplyUpgradeModule(*holder, runtime.Level(), *gameEvent);
        }
    }
}

} // namespace Tavrilo

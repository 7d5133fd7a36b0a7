// The quest kinds: each counting handler matches its bus event by asset identity, and each arrow asks the
// nearest-entity query of its target kind from the player's position. A missing player, a query without
// an answerer or no candidate leaves the arrow as it is.
#include <vector>

#include "framework/ecs/Entity.h"
#include "framework/event/GameEvent.h"
#include "game/economy/GetResObjParameters.h"
#include "game/economy/ResObjComponent.h"
#include "game/player/PlayerComponent.h"
#include "game/progression/BuildingBuilderComponent.h"
#include "game/progression/GetBuildingParameters.h"
#include "game/progression/Quest_AnyResObjDied.h"
#include "game/progression/Quest_BuildingBuilt.h"
#include "game/progression/Quest_ResItemIncreased.h"
#include "game/progression/Quest_ResObjDied.h"
#include "game/progression/Quest_Upgraded.h"
#include "platform/scene/SceneObject.h"

namespace Tavrilo {

namespace {

using ResObjState = GetResObjParameters::HealthComponentState;
using BuildingState = GetBuildingParameters::BuildingComponentState;

// Keeps one entry per reference, in list order, and filters nothing, so a reference that holds no
// asset still takes a place in the list handed to the query.
template <class T> std::vector<const T*> Targets(const std::vector<Platform::AssetRef<T>>& refs) {
    std::vector<const T*> targets;
    targets.reserve(refs.size());
    for (const Platform::AssetRef<T>& ref : refs) {
        targets.push_back(ref.Get());
    }
    return targets;
}

// The player is asked for anew on each call rather than stored, and each link from component to
// entity to scene object may be missing, which gives null.
Platform::SceneObject* PlayerObject(Kelbrin::GameEvent& bus) {
    const PlayerComponent* player = bus.GetPlayer.Raise();
    return player != nullptr && player->owner != nullptr ? player->owner->gameObject : nullptr;
}

void PointAt(Kelbrin::GameEvent& bus, Platform::SceneObject& player, const Kelbrin::IComponent* found) {
    if (found != nullptr && found->owner != nullptr && found->owner->gameObject != nullptr) {
        bus.OnSpawnTutorialArrow.Raise(player, *found->owner->gameObject);
    }
}

// Both exits come before the query is built, since it needs the player's position and somebody to
// answer it. The state Alive goes with the ids, so that the arrow is not led to an object that is
// already dead.
void PointAtResObj(Kelbrin::GameEvent& bus, std::vector<const ResObjID*> ids) {
    Platform::SceneObject* player = PlayerObject(bus);
    if (player == nullptr || !bus.GetNearestResObj.HasAnswerer()) {
        return;
    }
    GetResObjParameters parameters(player->Position(), std::move(ids), ResObjState::Alive);
    PointAt(bus, *player, bus.GetNearestResObj.Raise(parameters));
}

void PointAtBuilding(Kelbrin::GameEvent& bus, std::vector<const BuildingTag*> tags, BuildingState state) {
    Platform::SceneObject* player = PlayerObject(bus);
    if (player == nullptr || !bus.GetNearestBuilding.HasAnswerer()) {
        return;
    }
    GetBuildingParameters parameters(player->Position(), std::move(tags), state);
    PointAt(bus, *player, bus.GetNearestBuilding.Raise(parameters));
}

} // namespace

// A target of 0 would make a quest complete before anything is counted, as 0 >= 0 holds. The empty
// reward list is reported as an issue and left as it is.
void Quest::ValidateQuest(Platform::FieldIssues& issues) {
    Platform::RequirePositive(targetCount, 1, "targetCount", issues);
    if (rewards.empty()) {
        issues.push_back({"rewards", "is empty: the completed panel shows the first reward"});
    }
}

void Quest_ResObjDied::SetupEvents(Kelbrin::GameEvent& bus, IncreaseCallback increase) const {
    // The handler keeps its own copy of increase but a plain pointer to the quest, so the asset
    // has to live as long as the subscription.
    bus.OnQuest_ResObjDied.Attach([this, increase](const ResObjID& died) {
        if (&died == resObjID.Get()) {
            increase(1);
        }
    });
}

void Quest_ResObjDied::SpawnOrUpdateTutorialArrow(Kelbrin::GameEvent& bus) const {
    PointAtResObj(bus, {resObjID.Get()});
}

void Quest_AnyResObjDied::SetupEvents(Kelbrin::GameEvent& bus, IncreaseCallback increase) const {
    bus.OnQuest_ResObjDied.Attach([this, increase](const ResObjID& died) {
        for (const Platform::AssetRef<ResObjID>& kind : resObjIDs) {
            if (&died == kind.Get()) {
                increase(1);
                // Leaving at the first match counts one death once, even when the same kind stands
                // in the list twice.
                return;
            }
        }
    });
}

void Quest_AnyResObjDied::SpawnOrUpdateTutorialArrow(Kelbrin::GameEvent& bus) const {
    PointAtResObj(bus, Targets(resObjIDs));
}

void Quest_ResItemIncreased::SetupEvents(Kelbrin::GameEvent& bus, IncreaseCallback increase) const {
    bus.OnQuest_ResItemIncreased.Attach([this, increase](const ResItem& item, std::int32_t increment) {
        if (&item == resItem.Get()) {
            // Adds the amount carried by the event, not 1: a single increase of 5 items moves the
            // quest by 5.
            increase(increment);
        }
    });
}

void Quest_ResItemIncreased::SpawnOrUpdateTutorialArrow(Kelbrin::GameEvent& bus) const {
    // Buildings are the fallback when no resource objects are listed or nobody answers their
    // query. A query that is answered but finds no candidate does not fall through to them; the
    // arrow then stays as it is.
    if (!resObjsWithResItem.empty() && bus.GetNearestResObj.HasAnswerer()) {
        PointAtResObj(bus, Targets(resObjsWithResItem));
    } else if (!buildingsWithResItem.empty()) {
        PointAtBuilding(bus, Targets(buildingsWithResItem), BuildingState::Built);
    }
}

void Quest_BuildingBuilt::SetupEvents(Kelbrin::GameEvent& bus, IncreaseCallback increase) const {
    bus.OnQuest_BuildingBuilt.Attach([this, increase](const BuildingTag& built) {
        if (&built == buildingTag.Get()) {
            increase(1);
        }
    });
}

void Quest_BuildingBuilt::SpawnOrUpdateTutorialArrow(Kelbrin::GameEvent& bus) const {
    // Asks for NotBuilt because the goal is a building still to be put up; one with the same tag
    // that already stands is no longer a place to work on.
    PointAtBuilding(bus, {buildingTag.Get()}, BuildingState::NotBuilt);
}

void Quest_Upgraded::SetupEvents(Kelbrin::GameEvent& bus, IncreaseCallback increase) const {
    // The number sent with the upgrade is left unused, so each matching event counts as one step:
    // a target of 3 takes three upgrades, whatever that number says.
    bus.OnQuest_Upgraded.Attach([this, increase](const Upgrade& upgraded, std::int32_t) {
        if (&upgraded == upgrade.Get()) {
            increase(1);
        }
    });
}

void Quest_Upgraded::SpawnOrUpdateTutorialArrow(Kelbrin::GameEvent& bus) const {
    // The arrow leads to the building where the upgrade can be had, not to the upgrade itself, and
    // passes Ignore as the building state instead of asking for Built or NotBuilt.
    PointAtBuilding(bus, {buildingThatCanUpgrade.Get()}, BuildingState::Ignore);
}

} // namespace Tavrilo

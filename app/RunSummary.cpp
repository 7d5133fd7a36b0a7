/*
 * Collects the state of a run into a RunSummary and turns that into JSON. SummarizeRun reads the
 * host first, then the running game's systems, bus, groups and pools, and last the save document.
 * Reading has side effects on the bus, so the counts are copied before the player is queried and
 * the systems save. EndedGames keeps sums by name from games that are already over, and
 * SummarizeRun adds them to the current game's counts.
 */
#include "app/RunSummary.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "framework/ecs/ECSDefinition.h"
#include "framework/ecs/Entity.h"
#include "framework/pool/PoolSystem.h"
#include "game/GameTypes.h"
#include "game/common/GameData.h"
#include "game/shell/GameManager.h"
#include "game/shell/Roster.h"
#include "game/shell/Singleton.h"
#include "host/GameHost.h"

namespace Tavrilo::App {

namespace {

// A building counts as built from this paid ratio on.
constexpr float BUILT_RATIO = 1.0f;

// Live copies per template, by the template's object name (sorted, so that runs compare).
std::vector<std::pair<std::string, std::int32_t>> PoolCopies(const Kelbrin::PoolSystem& pools) {
    std::vector<std::pair<std::string, std::int32_t>> copies;
    for (const auto& [prefab, entries] : pools.pool) {
        std::int32_t live = 0;
        // Entry 0 is not counted, nor are empty entries: four entries with the third one null give
        // 2 live copies.
        for (std::size_t i = 1; i < entries.size(); ++i) {
            live += entries[i] ? 1 : 0;
        }
        copies.emplace_back(prefab->GetSceneObject().name, live);
    }
    // Pairs sort by name and then by count, so templates that share a name also come out in a
    // fixed order.
    std::sort(copies.begin(), copies.end());
    return copies;
}

RunProgress ProgressOf(const GameData::SaveData& save) {
    RunProgress progress;
    for (const GameData::QuestData& quest : save.questDatas) {
        // A quest whose reward is still to be applied does not count as completed.
        if (quest.IsRewardApplied()) {
            progress.questsCompleted.push_back(quest.ID());
        }
    }
    for (const GameData::BuildingBuilderData& building : save.buildingBuilderDatas) {
        if (building.Ratio() >= BUILT_RATIO) {
            progress.buildingsBuilt.push_back(building.ID());
        }
    }
    for (const GameData::UpgradeData& upgrade : save.upgradeDatas) {
        progress.upgrades.emplace_back(upgrade.ID(), upgrade.Level());
    }
    for (const GameData::ResData& res : save.resDatas) {
        progress.carried.emplace_back(res.ID(), res.Count());
    }
    progress.deaths = save.playerData.DiedCount();
    progress.playTime = save.playerData.PlayTime();
    return progress;
}

// The system a group's component belongs to: "PopUpPanelComponent_Special" is the "PopUpPanelSystem"'s.
std::string SystemOfComponent(std::string_view component) {
    // Cuts at the first "Component" and drops what follows: in "SwingComponent" it is found at 5,
    // which leaves "Swing" and gives "SwingSystem". If it is not found, end is npos and the whole
    // name is kept.
    const std::size_t end = component.find("Component");
    return std::string(component.substr(0, end)) + "System";
}

// Gives one record per roster entry, in roster order, whether or not its system was built; an
// entry without a system keeps built false and served 0, but still lists its groups.
std::vector<SystemActivity> ActivityOf(Kelbrin::MasterSystem& master) {
    Kelbrin::EntityManager& entities = master.GetEntityManager();
    std::vector<SystemActivity> activity;
    for (const RosterEntry& entry : Roster()) {
        SystemActivity system;
        system.name = entry.name;
        for (const auto& built : master.Systems()) {
            // System slots can be null and are skipped. Names are compared with the roster's, so
            // the two must match exactly.
            if (built == nullptr || built->Name() != entry.name) {
                continue;
            }
            system.built = true;
            // Visits every bus field and adds the calls that reached this very instance, which is
            // matched by its address and not by its name.
            auto count = [&system, instance = built.get()](std::string_view, const auto& slot) {
                system.served += static_cast<std::int64_t>(slot.CallsOf(instance));
            };
            master.GetGameEvent().Visit(count);
        }
        for (std::int32_t slot = 0; slot < Kelbrin::ECSDefinition::ComponentGroupCount; ++slot) {
            // The link from group to system is by name alone, so a component that does not follow
            // the naming pattern appears under no system.
            if (SystemOfComponent(Kelbrin::ECSDefinition::GroupComponentName(slot)) == entry.name) {
                system.groups.emplace_back(std::string(Kelbrin::ECSDefinition::GroupName(slot)),
                                           entities.ChunkAt(slot).GetEntityNumbers());
            }
        }
        activity.push_back(std::move(system));
    }
    return activity;
}

// Reads the raise counter of each bus field in the order Visit gives them; visiting does not raise
// anything itself.
std::vector<NamedCount> RaisesOf(Kelbrin::GameEvent& bus) {
    std::vector<NamedCount> raises;
    auto count = [&raises](std::string_view name, const auto& slot) {
        raises.emplace_back(std::string(name), static_cast<std::int64_t>(slot.RaiseCount()));
    };
    bus.Visit(count);
    return raises;
}

nlohmann::ordered_json CountsJson(const std::vector<NamedCount>& counts) {
    // Starting from an object makes an empty list print as {} and not as null. Keys keep the order
    // of the list, and a repeated name would keep its last count.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [name, count] : counts) {
        json[name] = count;
    }
    return json;
}

} // namespace

// Sums by name, since the systems and the bus of an ended game are gone afterwards: 3 raises in
// one game and 5 in the next give 8. Call it once per game, while its master system is still
// alive, or the counts are doubled or lost.
void EndedGames::Add(Kelbrin::MasterSystem& master) {
    for (const SystemActivity& system : ActivityOf(master)) {
        served_[system.name] += system.served;
    }
    for (const auto& [field, count] : RaisesOf(master.GetGameEvent())) {
        raises_[field] += count;
    }
}

std::int64_t EndedGames::Served(std::string_view system) const {
    // The map's transparent comparison finds a string_view without building a string; a name that
    // was never added counts as 0.
    const auto found = served_.find(system);
    return found != served_.end() ? found->second : 0;
}

std::int64_t EndedGames::Raises(std::string_view field) const {
    const auto found = raises_.find(field);
    return found != raises_.end() ? found->second : 0;
}

RunSummary SummarizeRun(GameHost& host, const EndedGames& ended) {
    RunSummary summary;
    summary.seed = host.seed();
    summary.frames = host.runtime().FrameNumber();
    summary.gameTime = host.services().time->FrameClock();
    for (int i = 0; i < host.scenes().LoadedCount(); ++i) {
        summary.scenes.push_back(host.scenes().LoadedAt(i).Name());
    }
    // Read before the systems save below, so this is the size of the text stored so far.
    if (const std::optional<std::string> stored = host.prefs().Get(Singleton::SaveDataPath)) {
        summary.saveBytes = stored->size();
    }
    auto* manager = host.scenes().FindObjectOfType<GameManager>();
    Kelbrin::MasterSystem* master = manager != nullptr ? manager->GetMasterSystem() : nullptr;
    // Without a running game the summary ends here, with the systems, raises and progress left
    // empty; counts of ended games are then not reported either.
    if (master == nullptr) {
        return summary;
    }
    summary.systems = ActivityOf(*master);
    // Current and ended counts must be taken from the bus before GetPlayer is raised further down,
    // or that query would show up in the totals.
    for (SystemActivity& system : summary.systems) {
        system.served += ended.Served(system.name);
    }
    summary.raises = RaisesOf(master->GetGameEvent());
    for (auto& [field, count] : summary.raises) {
        count += ended.Raises(field);
    }
    Kelbrin::EntityManager& entities = master->GetEntityManager();
    for (std::int32_t slot = 0; slot < Kelbrin::ECSDefinition::ComponentGroupCount; ++slot) {
        summary.groups.emplace_back(std::string(Kelbrin::ECSDefinition::GroupName(slot)),
                                    entities.ChunkAt(slot).GetEntityNumbers());
    }
    for (const auto& system : master->Systems()) {
        // The cast gives null for a null slot as well as for a system of another type, so both are
        // passed over.
        if (const auto* pools = dynamic_cast<const Kelbrin::PoolSystem*>(system.get())) {
            summary.pools = PoolCopies(*pools);
        }
    }
    // The player is asked for over the bus, and the position stays unset when there is no player
    // or it has no owner.
    if (PlayerComponent* player = master->GetGameEvent().GetPlayer.Raise()) {
        if (player->owner != nullptr) {
            summary.playerPosition = player->owner->transform->Position();
        }
    }
    if (GameData* data = manager->GetGameData()) {
        // Save has to come first: ProgressOf reads the document, which would otherwise lack what
        // changed since the last save.
        master->Save(*data);
        summary.progress = ProgressOf(data->Save());
    }
    return summary;
}

std::string SummaryJson(const RunSummary& summary) {
    nlohmann::ordered_json json;
    json["seed"] = summary.seed;
    json["frames"] = summary.frames;
    json["gameTime"] = summary.gameTime;
    json["scenes"] = summary.scenes;
    // Created up front so that the key is there even when no group is listed.
    json["groups"] = nlohmann::ordered_json::object();
    for (const auto& [name, members] : summary.groups) {
        json["groups"][name] = members;
    }
    json["pools"] = nlohmann::ordered_json::object();
    for (const auto& [name, copies] : summary.pools) {
        json["pools"][name] = copies;
    }
    if (summary.playerPosition) {
        const Platform::Vec3 p = *summary.playerPosition;
        json["player"]["position"] = {p.x, p.y, p.z};
    }
    // Tested apart from the systems, because a started game without game data has systems but no
    // progress.
    if (summary.progress) {
        const RunProgress& progress = *summary.progress;
        json["quests"] = progress.questsCompleted;
        json["buildings"] = progress.buildingsBuilt;
        json["upgrades"] = CountsJson(progress.upgrades);
        json["carried"] = CountsJson(progress.carried);
        json["deaths"] = progress.deaths;
        json["playTime"] = progress.playTime;
    }
    // The roster's records are filled in only for a started game, so an empty list also means that
    // there are no raises to print.
    if (!summary.systems.empty()) {
        json["systems"] = nlohmann::ordered_json::object();
        for (const SystemActivity& system : summary.systems) {
            // Pairs that begin with a string make the JSON library build an object here, not an
            // array.
            json["systems"][system.name] = {
                {"built", system.built}, {"served", system.served}, {"groups", CountsJson(system.groups)}};
        }
        json["raises"] = CountsJson(summary.raises);
    }
    return json.dump(2);
}

} // namespace Tavrilo::App

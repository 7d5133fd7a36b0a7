#include "app/RunSummary.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "framework/ecs/ECSDefinition.h"
#include "framework/ecs/Entity.h"
#include "framework/pool/PoolSystem.h"
#include "game/GameTypes.h"
#include "game/shell/GameManager.h"
#include "game/shell/Singleton.h"
#include "host/GameHost.h"

namespace Tavrilo::App {

namespace {

// Live copies per template, by the template's object name (sorted, so that runs compare).
std::vector<std::pair<std::string, std::int32_t>> PoolCopies(const Kelbrin::PoolSystem& pools) {
    std::vector<std::pair<std::string, std::int32_t>> copies;
    for (const auto& [prefab, entries] : pools.pool) {
        std::int32_t live = 0;
        for (std::size_t i = 1; i < entries.size(); ++i) {
            live += entries[i] ? 1 : 0;
        }
        copies.emplace_back(prefab->GetSceneObject().name, live);
    }
    std::sort(copies.begin(), copies.end());
    return copies;
}

} // namespace

RunSummary SummarizeRun(GameHost& host) {
    RunSummary summary;
    summary.seed = host.seed();
    summary.frames = host.runtime().FrameNumber();
    summary.gameTime = host.services().time->FrameClock();
    for (int i = 0; i < host.scenes().LoadedCount(); ++i) {
        summary.scenes.push_back(host.scenes().LoadedAt(i).Name());
    }
    if (const std::optional<std::string> stored = host.prefs().Get(Singleton::SaveDataPath)) {
        summary.saveBytes = stored->size();
    }
    auto* manager = host.scenes().FindObjectOfType<GameManager>();
    Kelbrin::MasterSystem* master = manager != nullptr ? manager->GetMasterSystem() : nullptr;
    if (master == nullptr) {
        return summary;
    }
    Kelbrin::EntityManager& entities = master->GetEntityManager();
    for (std::int32_t slot = 0; slot < Kelbrin::ECSDefinition::ComponentGroupCount; ++slot) {
        summary.groups.emplace_back(std::string(Kelbrin::ECSDefinition::GroupName(slot)),
                                    entities.ChunkAt(slot).GetEntityNumbers());
    }
    for (const auto& system : master->Systems()) {
        if (const auto* pools = dynamic_cast<const Kelbrin::PoolSystem*>(system.get())) {
            summary.pools = PoolCopies(*pools);
        }
    }
    if (PlayerComponent* player = master->GetGameEvent().GetPlayer.Raise()) {
        if (player->owner != nullptr) {
            summary.playerPosition = player->owner->transform->Position();
        }
    }
    return summary;
}

std::string SummaryJson(const RunSummary& summary) {
    nlohmann::ordered_json json;
    json["seed"] = summary.seed;
    json["frames"] = summary.frames;
    json["gameTime"] = summary.gameTime;
    json["scenes"] = summary.scenes;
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
    return json.dump(2);
}

} // namespace Tavrilo::App

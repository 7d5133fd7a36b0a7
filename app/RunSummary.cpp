#include "app/RunSummary.h"

#include <nlohmann/json.hpp>

#include "app/GameHost.h"
#include "framework/ecs/ECSDefinition.h"
#include "framework/ecs/Entity.h"
#include "game/GameTypes.h"
#include "game/shell/GameManager.h"
#include "game/shell/Singleton.h"

namespace Tavrilo::App {

RunSummary SummarizeRun(GameHost& host) {
    RunSummary summary;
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
    if (PlayerComponent* player = master->GetGameEvent().GetPlayer.Raise()) {
        if (player->owner != nullptr) {
            summary.playerPosition = player->owner->transform->Position();
        }
    }
    return summary;
}

std::string SummaryJson(const RunSummary& summary) {
    nlohmann::ordered_json json;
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

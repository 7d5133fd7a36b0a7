// A hero of a running hub game held still beside a target, swinging at it the way a player resting the
// finger does, and the healths the autosave stored.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "HubMap.h"
#include "framework/event/GameEvent.h"
#include "game/combat/HealthComponent.h"
#include "game/player/PlayerComponent.h"
#include "game/shell/Singleton.h"
#include "tests/kit/TestHost.h"

namespace TavriloTest {

// Stands the hero on the map-local point, rests the finger there for twelve seconds (tests/e2e/hold.json)
// and returns the health of the target named target, or null when there is none.
inline Tavrilo::HealthComponent* HoldStillBeside(TestHost& host, std::string_view target,
                                                 Platform::Vec3 map) {
    StandAt(*host.Bus().GetPlayer.Raise()->owner->gameObject, map);
    host.PlayInput("tests/e2e/hold.json");
    host.Frames(13 * 60);
    return host.ComponentNamed<Tavrilo::HealthComponent>(target);
}

// The healthDatas list of the stored document (null when nothing is stored).
inline nlohmann::json StoredHealths(TestHost& host) {
    const std::optional<std::string> stored = host->prefs().Get(Tavrilo::Singleton::SaveDataPath);
    return stored ? nlohmann::json::parse(*stored)["gameSaveData"]["healthDatas"] : nlohmann::json();
}

} // namespace TavriloTest

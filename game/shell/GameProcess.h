// What lives for the whole run of the process, across reloads of the game scene: the save document in
// memory and the shell's data assets. The executable (or a test) owns one and hands it to the scene
// source that builds the base scene.
#pragma once

#include <functional>
#include <memory>

#include "framework/event/RaiseMonitor.h"
#include "game/common/GameData.h"
#include "game/common/Map.h"
#include "game/shell/IntersceneRuntime.h"
#include "game/shell/Singleton.h"

namespace Kelbrin {
class MasterSystem;
}

namespace Tavrilo {

struct GameProcess {
    // Created by the first start-up (Singleton::Init); survives reloads.
    std::unique_ptr<Singleton> singleton;
    GameData gameData;
    Map mapBase{"map.base", "base"};
    Map mapHub{"map.hub", "hub"};
    IntersceneRuntime interscene;
    // When set, every bus the game creates (one per start of the game scene) reports its raises here.
    Kelbrin::RaiseMonitor::TraceObserver raiseTrace;
    // When set, told of each game's master system as that game ends (a reload, the quit), before it goes.
    std::function<void(Kelbrin::MasterSystem&)> onGameEnd;
};

} // namespace Tavrilo

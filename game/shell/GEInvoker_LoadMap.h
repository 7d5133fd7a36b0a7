// GEInvoker_LoadMap: asks the game manager to load its map (OnLoadMap); a loaded map stays as it is.
#pragma once

#include "game/common/GEInvoker.h"
#include "game/common/Map.h"

namespace Tavrilo {

class GEInvoker_LoadMap final : public GEInvoker {
    PLATFORM_BEHAVIOUR(GEInvoker_LoadMap)

public:
    // The map asset to load.
    Map* map = nullptr;

    void InvokeGE() override {
        Kelbrin::GameEvent* bus = FindGameEvent();
        if (bus != nullptr && map != nullptr) {
            bus->OnLoadMap.Raise(*map);
        }
    }
};

} // namespace Tavrilo

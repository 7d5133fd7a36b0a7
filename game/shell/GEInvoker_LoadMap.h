// GEInvoker_LoadMap: asks the game manager to load its map (OnLoadMap); a loaded map stays as it is. With
// invokeOnEnable it asks whenever its object is switched on, so a finished building's objects can load the
// map both when it is paid and when it comes back built.
#pragma once

#include "game/common/GEInvoker.h"
#include "game/common/Map.h"

namespace Tavrilo {

class GEInvoker_LoadMap final : public GEInvoker {
    PLATFORM_BEHAVIOUR(GEInvoker_LoadMap)

public:
    // The map to load; content names its scene ("pine_woods"), which check-content requires to exist.
    Map map;
    bool invokeOnEnable = false;

    template <class V> void Visit(V& v) {
        v("map", map.sceneName);
        v("invokeOnEnable", invokeOnEnable);
    }

    void InvokeGE() override {
        Kelbrin::GameEvent* bus = FindGameEvent();
        if (bus != nullptr && !map.sceneName.empty()) {
            bus->OnLoadMap.Raise(map);
        }
    }
    void OnEnable() override {
        if (invokeOnEnable) {
            InvokeGE();
        }
    }
};

} // namespace Tavrilo

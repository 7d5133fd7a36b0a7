// Map: the data asset that names a map scene. The game loads, finds and compares map scenes by sceneName.
#pragma once

#include <string>

#include "platform/reflect/Asset.h"

namespace Tavrilo {

class Map final : public Platform::Asset {
public:
    Map() = default;
    Map(std::string mapId, std::string mapSceneName)
        : id(std::move(mapId)), sceneName(std::move(mapSceneName)) {}

    template <class V> void Visit(V& v) {
        v("id", id);
        v("sceneName", sceneName);
    }

    const std::string& ID() const { return id; }
    const std::string& SceneName() const { return sceneName; }

    std::string id;
    // The name of the scene the map loads; content names the scene by it.
    std::string sceneName;
};

} // namespace Tavrilo

// The physics settings of the game, a data asset authored in content (content/assets/physics.json, id
// "physics"): which layers meet. The host hands them to the physics world once the content has loaded.
#pragma once

#include <string_view>

#include "platform/physics/LayerCollisionMatrix.h"
#include "platform/reflect/Asset.h"

namespace Platform {

class PhysicsSettings final : public Asset {
public:
    static constexpr std::string_view TYPE_NAME = "PhysicsSettings";
    // The id the host looks the settings up by.
    static constexpr std::string_view ID = "physics";

    LayerCollisionMatrix layerCollisionMatrix;

    template <class V> void Visit(V& v) { v("layerCollisionMatrix", layerCollisionMatrix); }
};

} // namespace Platform

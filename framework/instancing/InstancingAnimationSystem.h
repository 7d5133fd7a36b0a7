// Starts vertex animations baked into textures and played by the material's shader: a renderer's "_DT"
// property is the moment (seconds since the scene was loaded) its animation plays from.
// Serves: onUpdateInstancingDeltaTime, onPlayInstancingAnimation
// Raises: nothing
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/systems/AGameSystem.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/MeshRenderer.h"

namespace Kelbrin {

class InstancingAnimationSystem final : public AGameSystem {
    KELBRIN_SYSTEM(InstancingAnimationSystem)

public:
    // The shader property the start time is written to.
    static constexpr std::string_view shaderDeltaTimeHash = "_DT";

    // Reused for every renderer: read, changed, written back.
    Platform::MaterialPropertyBlock materialBlock;

    void SetupEvents() override;

private:
    // The renderer's animation plays from now.
    void onUpdateInstancingDeltaTime(Platform::MeshRenderer& mesh);
    // Only the renderer at index stays switched on, and its animation plays from now.
    void onPlayInstancingAnimation(std::vector<Platform::MeshRenderer*>& meshRenderers, std::int32_t index);
};

} // namespace Kelbrin

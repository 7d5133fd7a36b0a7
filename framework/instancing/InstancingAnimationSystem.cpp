/*
 * Stamps the current scene time into a renderer's property block, either for one renderer directly
 * or for the one picked from a list, whose other renderers are switched off. Both bus events end
 * in onUpdateInstancingDeltaTime.
 */
#include "framework/instancing/InstancingAnimationSystem.h"

#include "framework/event/GameEvent.h"
#include "platform/Services.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace Kelbrin {

void InstancingAnimationSystem::SetupEvents() {
    gameEvent->onUpdateInstancingDeltaTime.Attach<&InstancingAnimationSystem::onUpdateInstancingDeltaTime>(
        this);
    gameEvent->onPlayInstancingAnimation.Attach<&InstancingAnimationSystem::onPlayInstancingAnimation>(this);
}

void InstancingAnimationSystem::onUpdateInstancingDeltaTime(Platform::MeshRenderer& mesh) {
    // Without a time service the stamp is 0, the moment the scene was loaded.
    const float now =
        services != nullptr && services->time != nullptr ? services->time->TimeSinceSceneLoad() : 0.0f;
    // The block is shared, so it is loaded from this renderer first; otherwise values left from
    // the previous one would be written here.
    mesh.GetPropertyBlock(materialBlock);
    materialBlock.SetFloat(shaderDeltaTimeHash, now);
    mesh.SetPropertyBlock(materialBlock);
}

void InstancingAnimationSystem::onPlayInstancingAnimation(std::vector<Platform::MeshRenderer*>& meshRenderers,
                                                          std::int32_t index) {
    for (std::size_t i = 0; i < meshRenderers.size(); ++i) {
        Platform::MeshRenderer* renderer = meshRenderers[i];
        if (renderer == nullptr) {
            continue;
        }
        // Null entries still count towards the index. An index outside the list, such as -1,
        // switches every renderer off and starts no animation.
        const bool chosen = static_cast<std::int32_t>(i) == index;
        renderer->GetSceneObject().SetActive(chosen);
        if (chosen) {
            onUpdateInstancingDeltaTime(*renderer);
        }
    }
}

} // namespace Kelbrin

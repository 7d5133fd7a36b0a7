/*
 * Looks the volume up in the scenes on each call, caching no pointer.
 */
#include "platform/render/PostProcessVolume.h"

#include "platform/scene/SceneManager.h"

namespace Platform {

PostProcessVolume* PostProcessVolume::Find(const SceneManager& scenes) {
    return scenes.FindObjectOfType<PostProcessVolume>();
}

} // namespace Platform

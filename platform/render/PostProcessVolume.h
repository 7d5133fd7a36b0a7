// The post-processing volume: the settings the renderer applies to the whole frame. The renderer uses the
// first active volume in the loaded scenes; its profile starts as authored and the game changes it at run
// time (blends, the quality level).
#pragma once

#include "platform/render/PostProfile.h"
#include "platform/scene/Behaviour.h"

namespace Platform {

class SceneManager;

class PostProcessVolume final : public Behaviour {
    PLATFORM_BEHAVIOUR(PostProcessVolume)

public:
    PostProfileSettings profile;

    template <class V> void Visit(V& v) { v("profile", profile); }

    // The first active, enabled volume in the loaded scenes, or null.
    static PostProcessVolume* Find(const SceneManager& scenes);
};

} // namespace Platform

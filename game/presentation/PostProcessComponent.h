// PostProcessComponent: the post-processing volume and the in-game and interface looks it blends between.
// Authored in content and reset when its entity is registered.
#pragma once

#include <memory>

#include "framework/ecs/IComponent.h"
#include "platform/reflect/AssetRef.h"
#include "platform/reflect/Handle.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/PostProfile.h"

namespace Tavrilo {

// One look and the blend toward it: the target profile's settings, and the volume's values when the blend
// began.
struct PostProcessState {
    // Seconds a blend takes.
    static constexpr float DURATION = 0.33f;

    Platform::AssetRef<Platform::PostProfile> thisProfile;
    // The target profile's settings, null where the profile lacks them.
    const Platform::DepthOfField* thisDOF = nullptr;
    const Platform::ColorGrading* thisColorGrading = nullptr;
    // Seconds since the blend began; the blend is over once above DURATION.
    float time = 0.0f;
    // The volume's settings (null where its profile lacks them) and their values when the blend began.
    Platform::DepthOfField* runtimeDOF = nullptr;
    float initialDOF_FocusDistance = 0.0f;
    Platform::ColorGrading* runtimeColorGrading = nullptr;
    Platform::Color initialColorGrading_Color;
};

class PostProcessComponent final : public Kelbrin::ComponentOf<PostProcessComponent> {
    KELBRIN_COMPONENT(PostProcessComponent)

public:
    // Properties
    // The volume whose profile changes at run time.
    Platform::Handle<Platform::PostProcessVolume> volume;
    Platform::AssetRef<Platform::PostProfile> inGameProfile;
    Platform::AssetRef<Platform::PostProfile> uiProfile;

    // Runtime
    // Points at inGameState or uiState, or is null.
    PostProcessState* currentState = nullptr;
    std::unique_ptr<PostProcessState> inGameState;
    std::unique_ptr<PostProcessState> uiState;

    template <class V> void Visit(V& v) {
        v("volume", volume);
        v("inGameProfile", inGameProfile);
        v("uiProfile", uiProfile);
    }

    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {
        currentState = nullptr;
        inGameState.reset();
        uiState.reset();
    }
};

} // namespace Tavrilo

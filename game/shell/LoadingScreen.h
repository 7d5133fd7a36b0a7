// LoadingScreen: covers the screen (opaque, taking and blocking input) from the base scene's creation
// until the game manager's start-up ends, then fades out over fadeDuration seconds and switches itself
// off for the rest of the scene.
#pragma once

#include "game/shell/GameManager.h"
#include "game/shell/GameVersionInfo.h"
#include "platform/reflect/AssetRef.h"
#include "platform/reflect/FieldChecks.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/Behaviour.h"
#include "platform/time/Routine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextLabel.h"

namespace Tavrilo {

class LoadingScreen final : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(LoadingScreen)

public:
    Platform::AssetRef<GameVersionInfo> gameVersionInfo;
    // The scene's game manager when not set.
    Platform::Handle<GameManager> gameManager;
    // Shows the build's version label while the screen covers the start.
    Platform::Handle<Platform::TextLabel> versionText;
    // Seconds from the end of start-up until the screen is gone.
    float fadeDuration = 0.6f;
    // The layer's canvas group; the one on this object when not set.
    Platform::Handle<Platform::CanvasGroup> canvasGroup;

    template <class V> void Visit(V& v) {
        v("gameVersionInfo", gameVersionInfo);
        v("gameManager", gameManager);
        v("versionText", versionText);
        v("fadeDuration", fadeDuration);
        v("canvasGroup", canvasGroup);
    }
    // Reports a negative fade.
    void Validate(Platform::FieldIssues& issues) {
        Platform::RequireNotNegative(fadeDuration, 0.6f, "fadeDuration", issues);
    }

    void Awake() override;

private:
    void OnGameStart();
    // The first step shows opacity 1; each later frame lowers it by the frame time's share of the fade.
    Platform::Routine Fade();

    Platform::CanvasGroup* group_ = nullptr;
};

} // namespace Tavrilo

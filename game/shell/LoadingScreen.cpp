/*
 * Covers the screen in Awake, waits for the game manager's start-up callback, then runs a
 * per-frame fade that ends by switching the object off.
 */
#include "game/shell/LoadingScreen.h"

#include <algorithm>

#include "game/shell/GameManager.h"
#include "platform/Services.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/Time.h"

namespace Tavrilo {

void LoadingScreen::Awake() {
    group_ = canvasGroup ? canvasGroup.Get() : GetSceneObject().GetBehaviour<Platform::CanvasGroup>();
    if (group_ != nullptr) {
        group_->alpha = 1.0f;
        group_->interactable = true;
        group_->blocksRaycasts = true;
    }
    const GameVersionInfo* version = gameVersionInfo.Get();
    if (Platform::TextLabel* label = versionText.Get(); label != nullptr && version != nullptr) {
        label->SetText(version->VersionDisplayName());
    }
    // The manager found is kept in the handle, since OnGameStart needs it again to unsubscribe.
    // Subscribing in Awake matters: the manager calls the list at the end of its Start.
    if (!gameManager) {
        gameManager = GetSceneObject().GetScene()->Manager().FindObjectOfType<GameManager>();
    }
    if (GameManager* manager = gameManager.Get()) {
        manager->OnGameStart.Add(this, [this] { OnGameStart(); });
    }
}

void LoadingScreen::OnGameStart() {
    if (GameManager* manager = gameManager.Get()) {
        manager->OnGameStart.Remove(this);
    }
    Platform::Services* services = GetSceneObject().GetScene()->Manager().GetServices();
    if (services != nullptr && services->routines != nullptr) {
        services->routines->Start(*this, Fade());
    }
}

Platform::Routine LoadingScreen::Fade() {
    const Platform::Time& time = *GetSceneObject().GetScene()->Manager().GetServices()->time;
    // Time is added after the wait, so each step uses the new frame's length. With a fade of 0.6,
    // t = 0.15 gives opacity 0.75. A duration of 0 skips the loop, so nothing is divided by it.
    for (float t = 0.0f; t < fadeDuration; t += time.DeltaTime()) {
        if (group_ != nullptr) {
            group_->alpha = 1.0f - std::clamp(t / fadeDuration, 0.0f, 1.0f);
        }
        co_await Platform::NextFrame();
    }
    // The loop ends without drawing the last step, so full transparency is set here and input is
    // released.
    if (group_ != nullptr) {
        group_->alpha = 0.0f;
        group_->interactable = false;
        group_->blocksRaycasts = false;
    }
    GetSceneObject().SetActive(false);
}

} // namespace Tavrilo

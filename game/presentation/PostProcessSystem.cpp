/*
 * Keeps one state for the in-game look and one for the interface look, and moves the volume's live
 * settings toward whichever is current. Registration builds both states at rest, a switch records
 * the starting values and zeroes the clock, and OnUpdate interpolates until the duration has
 * passed. Quality changes go a separate way: they flip the enabled flags and leave the blend
 * alone.
 */
#include "game/presentation/PostProcessSystem.h"

#include <algorithm>
#include <memory>

#include "framework/event/GameEvent.h"
#include "framework/systems/SpawnedComponent.h"

namespace Tavrilo {

namespace {

// A state over profile, caching the profile's depth-of-field and colour-grading settings.
std::unique_ptr<PostProcessState> StateOf(Platform::AssetRef<Platform::PostProfile> profile) {
    // With no profile the cached settings stay null, and OnUpdate then leaves the matching volume
    // values untouched.
    auto state = std::make_unique<PostProcessState>();
    state->thisProfile = profile;
    if (profile) {
        state->thisDOF = profile->settings.Find<Platform::DepthOfField>();
        state->thisColorGrading = profile->settings.Find<Platform::ColorGrading>();
    }
    // Nothing to blend until the state is switched to.
    state->time = PostProcessState::DURATION + 1.0f;
    return state;
}

// Gives a at r = 0 and b at r = 1; from 10 to 4 at r = 0.5 it gives 7. It does not limit r, so the
// caller clamps it.
float Lerp(float a, float b, float r) {
    return a + r * (b - a);
}

} // namespace

void PostProcessSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&PostProcessSystem::OnSpawnedEntity>(this);
    gameEvent->OnPostProcessToInGameState.Attach<&PostProcessSystem::OnPostProcessToInGameState>(this);
    gameEvent->OnPostProcessToInUIState.Attach<&PostProcessSystem::OnPostProcessToInUIState>(this);
    gameEvent->OnQualitySettingChanged.Attach<&PostProcessSystem::OnQualitySettingChanged>(this);
}

void PostProcessSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    PostProcessComponent* post = Kelbrin::TakeFirstSpawned(component, entity);
    if (post == nullptr) {
        return;
    }
    post->inGameState = StateOf(post->inGameProfile);
    post->uiState = StateOf(post->uiProfile);
    // Assigned directly instead of through SwitchTo, so no blend starts yet: the state's time of
    // 1.33 is already above the 0.33 duration.
    post->currentState = post->inGameState.get();
}

void PostProcessSystem::StartGame() {
    OnPostProcessToInGameState();
}

// The starting values are taken from the volume, not from the state being left, so a switch in
// mid-blend does not jump. If a blend from 10 to 2 is interrupted halfway, the next one starts at
// 6. Switching to the state that is already current restarts its clock from the present values.
void PostProcessSystem::SwitchTo(PostProcessComponent& post, State* state) {
    post.currentState = state;
    if (state == nullptr) {
        return;
    }
    state->time = 0.0f;
    Platform::PostProcessVolume* volume = post.volume.Get();
    // Looked up afresh on each switch; a missing volume or setting gives null, which also
    // overwrites any pointer left from an earlier blend.
    state->runtimeDOF = volume != nullptr ? volume->profile.Find<Platform::DepthOfField>() : nullptr;
    state->runtimeColorGrading = volume != nullptr ? volume->profile.Find<Platform::ColorGrading>() : nullptr;
    if (state->runtimeDOF != nullptr) {
        state->initialDOF_FocusDistance = state->runtimeDOF->focusDistance;
    }
    if (state->runtimeColorGrading != nullptr) {
        state->initialColorGrading_Color = state->runtimeColorGrading->colorFilter;
    }
}

void PostProcessSystem::OnPostProcessToInGameState() {
    if (PostProcessComponent* post = component.Get()) {
        SwitchTo(*post, post->inGameState.get());
    }
}

void PostProcessSystem::OnPostProcessToInUIState() {
    if (PostProcessComponent* post = component.Get()) {
        SwitchTo(*post, post->uiState.get());
    }
}

void PostProcessSystem::OnUpdate(float deltaTime) {
    PostProcessComponent* post = component.Get();
    State* state = post != nullptr ? post->currentState : nullptr;
    // The volume's settings are read again: the volume may have gone since the blend began.
    if (state == nullptr || state->time > State::DURATION || post->volume.Get() == nullptr) {
        return;
    }
    // Time advances before the ratio is taken, so the step that passes the end still writes the
    // exact target: 0.32 plus 0.05 gives 0.37, clamped to a ratio of 1, and the next update
    // returns early.
    state->time += deltaTime;
    const float r = std::clamp(state->time / State::DURATION, 0.0f, 1.0f);
    if (state->runtimeDOF != nullptr && state->thisDOF != nullptr) {
        // Interpolates from the recorded start, not the live value, which keeps the change linear
        // in time whatever the frame rate.
        state->runtimeDOF->focusDistance =
            Lerp(state->initialDOF_FocusDistance, state->thisDOF->focusDistance, r);
    }
    if (state->runtimeColorGrading != nullptr && state->thisColorGrading != nullptr) {
        const Platform::Color from = state->initialColorGrading_Color;
        const Platform::Color to = state->thisColorGrading->colorFilter;
        state->runtimeColorGrading->colorFilter = {Lerp(from.r, to.r, r), Lerp(from.g, to.g, r),
                                                   Lerp(from.b, to.b, r), Lerp(from.a, to.a, r)};
    }
}

void PostProcessSystem::OnQualitySettingChanged(QualityControllerQuality quality) {
    PostProcessComponent* post = component.Get();
    Platform::PostProcessVolume* volume = post != nullptr ? post->volume.Get() : nullptr;
    // A quality change that arrives while there is no volume is dropped; nothing here stores it
    // for later.
    if (volume == nullptr) {
        return;
    }
    // Medium and High are treated alike; only Low turns the effects off.
    const bool on = quality != QualityControllerQuality::Low;
    // Held by reference, so the flags below change the volume's own settings.
    Platform::PostProfileSettings& profile = volume->profile;
    if (auto* ao = profile.Find<Platform::AmbientOcclusion>()) {
        ao->enabled = on;
    }
    if (auto* bloom = profile.Find<Platform::Bloom>()) {
        bloom->enabled = on;
    }
    if (auto* dof = profile.Find<Platform::DepthOfField>()) {
        dof->enabled = on;
    }
}

} // namespace Tavrilo

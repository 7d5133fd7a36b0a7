/*
 * Switches and restyles the swung object's trail through a handle that may be empty; each call
 * then does nothing, so SwingSystem can call them on a model without checking for a trail first.
 */
#include "game/swing/SwingModel.h"

#include "platform/scene/SceneObject.h"

namespace Tavrilo {

void SwingModel::EnableTrailEmitting() {
    if (Platform::TrailView* trail = trailRenderer.Get()) {
        trail->SetEmitting(true);
    }
}

void SwingModel::DisableTrailEmitting() {
    if (Platform::TrailView* trail = trailRenderer.Get()) {
        trail->SetEmitting(false);
    }
}

void SwingModel::SetTrailAppearance(float time, const Platform::ColorGradient& color, float offset) {
    Platform::TrailView* trail = trailRenderer.Get();
    if (trail == nullptr) {
        return;
    }
    trail->SetTime(time);
    trail->SetGradient(color);
    trail->GetSceneObject().SetLocalPosition({0.0f, 0.0f, offset});
}

} // namespace Tavrilo

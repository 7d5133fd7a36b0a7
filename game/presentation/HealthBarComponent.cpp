/*
 * Repairs a bar's authored scale curves and returns a reused bar to its starting look.
 */
#include "game/presentation/HealthBarComponent.h"

namespace Tavrilo {

void HealthBarComponent::Validate(Platform::FieldIssues& issues) {
    // koRotationCurve is not checked. A repaired curve is 1 throughout, so the bar or sign shows
    // at full size instead of growing.
    for (auto [curve, name] :
         {std::pair{&showAnimationCurve, "showAnimationCurve"}, std::pair{&koScaleCurve, "koScaleCurve"}}) {
        if (curve->keys.empty()) {
            issues.push_back({name, "has no keys (what it scales would never be seen)"});
            *curve = Platform::Curve::Constant(1.0f);
        }
    }
}

void HealthBarComponent::ResetRuntimeData(Platform::SceneObject* mainCameraObject) {
    targetPos = nullptr;
    // Local x 0 is the full mark: a ratio of 1 gives the same offset in OnUpdateHealthBar.
    for (Platform::SpriteView* fill : {fillBar.Get(), fillBarDelayed.Get()}) {
        if (fill != nullptr) {
            fill->GetSceneObject().SetLocalPosition(Platform::Vec3::Zero());
        }
    }
    currentAnimationState.reset();
    if (Platform::SceneObject* sign = koParent.Get()) {
        sign->SetLocalScale(Platform::Vec3::Zero());
    }
    mainCamera = mainCameraObject;
}

} // namespace Tavrilo

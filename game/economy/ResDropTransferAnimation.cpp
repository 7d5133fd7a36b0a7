/*
 * Flies a model along curves, one Update per frame, and calls back when its time has run out. The
 * constructor takes the model's position at that moment as the start, so the model must be in
 * place before the animation is created.
 */
#include "game/economy/ResDropTransferAnimation.h"

#include <algorithm>

namespace Tavrilo::ResDropTransferAnimation {

ParabolaAnimation::ParabolaAnimation(Platform::SceneObject& resDropModel, Platform::Vec3 endPos,
                                     float duration, Platform::Curve posCurve, Platform::Curve posCurveExtraY,
                                     Platform::Curve scaleCurve, std::function<void()> onFinished,
                                     Platform::Random& random)
    : ResDropModel(&resDropModel), EndPos(endPos), Duration(duration), PosCurve(std::move(posCurve)),
      PosCurveExtraY(std::move(posCurveExtraY)), ScaleCurve(std::move(scaleCurve)),
      StartPos(resDropModel.Position()), OnFinished(std::move(onFinished)) {
    // Drawn in separate statements because C++ leaves the evaluation order of function arguments
    // open; this fixes which draw goes to which axis.
    const float x = random.Range(-INITIAL_ROTATION_RANGE, INITIAL_ROTATION_RANGE);
    const float y = random.Range(-INITIAL_ROTATION_RANGE, INITIAL_ROTATION_RANGE);
    const float z = random.Range(-INITIAL_ROTATION_RANGE, INITIAL_ROTATION_RANGE);
    resDropModel.SetRotation(Platform::Quat::Euler(x, y, z));
}

void ParabolaAnimation::Update(float deltaTime) {
    Platform::SceneObject* model = ResDropModel.Get();
    // A model that no longer exists stops the clock, and OnFinished is then not called.
    if (Time > Duration || model == nullptr) {
        return;
    }
    Time += deltaTime;
    const float u = Duration > 0.0f ? Time / Duration : 1.0f;
    const float scale = ScaleCurve.Evaluate(u);
    model->SetLocalScale({scale, scale, scale});
    // The last frame usually overshoots: with Duration 1 and steps of 0.4, Time ends at 1.2 and
    // the curves are read at 1.2. The clamp keeps the model from passing EndPos; height and scale
    // are not clamped.
    const float along = std::clamp(PosCurve.Evaluate(u), 0.0f, 1.0f);
    const float up = PosCurveExtraY.Evaluate(u);
    model->SetPosition(StartPos + (EndPos - StartPos) * along + Platform::Vec3{0.0f, up, 0.0f});
    model->RotateSelf(
        {ROTATE_SPEED * deltaTime, 0.2f * ROTATE_SPEED * deltaTime, 0.1f * ROTATE_SPEED * deltaTime});
    if (Time > Duration && OnFinished) {
        OnFinished();
    }
}

} // namespace Tavrilo::ResDropTransferAnimation

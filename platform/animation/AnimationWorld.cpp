#include "platform/animation/AnimationWorld.h"

#include "platform/animation/AnimationController.h"
#include "platform/scene/SceneManager.h"

namespace Platform {

void AnimationWorld::Update(const SceneManager& scenes, float deltaTime) {
    // Destruction is deferred to the end of the frame, so every controller visited stays alive meanwhile.
    scenes.ForEachEnabled<AnimationController>(
        [this, deltaTime](AnimationController& controller) { controller.Evaluate(deltaTime, sink_); });
}

} // namespace Platform

#include "platform/animation/AnimationWorld.h"

#include "platform/animation/AnimationController.h"
#include "platform/scene/SceneManager.h"

namespace Platform {

void AnimationWorld::Update(const SceneManager& scenes, float deltaTime) {
    // Destruction is deferred to the end of the frame, so the controllers found stay alive meanwhile.
    for (AnimationController* controller : scenes.FindObjectsOfType<AnimationController>()) {
        controller->Evaluate(deltaTime, sink_);
    }
}

} // namespace Platform

#include "platform/render/ViewSimulation.h"

#include "platform/render/ParticleEffect.h"
#include "platform/render/RopeView.h"
#include "platform/render/TrailView.h"
#include "platform/scene/SceneManager.h"

namespace Platform::ViewSimulation {

void Step(const SceneManager& scenes, float deltaTime) {
    for (ParticleEffect* effect : scenes.FindObjectsOfType<ParticleEffect>()) {
        effect->Simulate(deltaTime);
    }
    for (TrailView* trail : scenes.FindObjectsOfType<TrailView>()) {
        trail->Simulate(deltaTime);
    }
    for (RopeView* rope : scenes.FindObjectsOfType<RopeView>()) {
        rope->Simulate();
    }
}

} // namespace Platform::ViewSimulation

/*
 * Steps the enabled views one kind at a time: particle effects, then trails, then ropes. The first
 * two advance by deltaTime, while ropes are simulated without a time step.
 */
#include "platform/render/ViewSimulation.h"

#include "platform/render/ParticleEffect.h"
#include "platform/render/RopeView.h"
#include "platform/render/TrailView.h"
#include "platform/scene/SceneManager.h"

namespace Platform::ViewSimulation {

void Step(const SceneManager& scenes, float deltaTime) {
    scenes.ForEachEnabled<ParticleEffect>(
        [deltaTime](ParticleEffect& effect) { effect.Simulate(deltaTime); });
    scenes.ForEachEnabled<TrailView>([deltaTime](TrailView& trail) { trail.Simulate(deltaTime); });
    scenes.ForEachEnabled<RopeView>([](RopeView& rope) { rope.Simulate(); });
}

} // namespace Platform::ViewSimulation

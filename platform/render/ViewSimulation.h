// The end-of-frame step of the views that move on their own: particle effects, trails and ropes, with the
// poses the frame ended with. Windowed runs call it before drawing; headless runs may skip it.
#pragma once

namespace Platform {

class SceneManager;

namespace ViewSimulation {

void Step(const SceneManager& scenes, float deltaTime);

} // namespace ViewSimulation

} // namespace Platform

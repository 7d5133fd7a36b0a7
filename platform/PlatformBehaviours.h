// Registers the platform's behaviour classes that content files place on scene objects: bodies and
// colliders, renderers and views, the camera and the sun, the interface elements and animation
// controllers. Registering again changes nothing.
#pragma once

namespace Platform {

void RegisterPlatformBehaviours();

} // namespace Platform

// Registers the platform's behaviour classes that content files place on scene objects: bodies and
// colliders, renderers and views (mesh, sprite, trail, rope, line, particles), the camera and the sun,
// the interface elements, animation controllers and navigation agents. Registering again changes nothing.
#pragma once

namespace Platform {

void RegisterPlatformBehaviours();

} // namespace Platform

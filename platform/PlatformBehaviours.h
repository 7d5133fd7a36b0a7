// Registers the platform's scene behaviours (bodies and colliders, mesh, sprite, trail, rope, line and
// particle views, lights and cameras, animation controllers, navigation agents and the interface elements)
// by their content names; start-up calls it once before content is loaded.
#pragma once

namespace Platform {

void RegisterPlatformBehaviours();

} // namespace Platform

// Registers the framework's scene behaviours (EntityComponent, AutoInitializeEntityComponent,
// GameMainUpdater, SplineMeshComponent) by their content names; start-up calls it once before content is
// loaded.
#pragma once

namespace Kelbrin {

void RegisterFrameworkBehaviours();

} // namespace Kelbrin

// GEInvoker_BuildBuilder: raises OnBuildBuildingCompletely for its target when invoked.
#pragma once

#include "framework/ecs/EntityComponent.h"
#include "game/common/GEInvoker.h"
#include "game/progression/BuildingBuilderComponent.h"

namespace Tavrilo {

// Finishes the target building the animated way: BuildingBuilderSystem::BuildCompletely marks it
// built, shows the stage for a ratio of 1 with its grow and effect, and then switches its built
// and not-built objects.
class GEInvoker_BuildBuilder final : public GEInvoker {
    PLATFORM_BEHAVIOUR(GEInvoker_BuildBuilder)

public:
    Platform::Handle<Kelbrin::EntityComponent> targetBuildingBuilder;

    template <class V> void Visit(V& v) { v("targetBuildingBuilder", targetBuildingBuilder); }

    void InvokeGE() override {
        RaiseForTarget<BuildingBuilderComponent>(&Kelbrin::GameEvent::OnBuildBuildingCompletely,
                                                 targetBuildingBuilder);
    }
};

} // namespace Tavrilo

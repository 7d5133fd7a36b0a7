// EntityComponentProxy: sits on a child collider or model of an entity and names the entity it belongs
// to, so that a physics callback on the child finds the entity.
#pragma once

#include "framework/ecs/EntityComponent.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/Behaviour.h"

namespace Tavrilo {

class EntityComponentProxy final : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(EntityComponentProxy)

public:
    Platform::Handle<Kelbrin::EntityComponent> entityComponent;

    template <class V> void Visit(V& v) { v("entityComponent", entityComponent); }

    Kelbrin::EntityComponent* EntityComponent() const { return entityComponent.Get(); }
};

} // namespace Tavrilo

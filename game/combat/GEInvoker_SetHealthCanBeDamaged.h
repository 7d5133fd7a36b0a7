// GEInvoker_SetHealthCanBeDamaged: raises OnSetHealthCanBeDamaged for its target when invoked.
#pragma once

#include "framework/ecs/EntityComponent.h"
#include "game/combat/HealthComponent.h"
#include "game/common/GEInvoker.h"

namespace Tavrilo {

class GEInvoker_SetHealthCanBeDamaged final : public GEInvoker {
    PLATFORM_BEHAVIOUR(GEInvoker_SetHealthCanBeDamaged)

public:
    // Any entity component can be linked here; the health is looked up from it at the time of the
    // call.
    Platform::Handle<Kelbrin::EntityComponent> healthEC;

    template <class V> void Visit(V& v) { v("healthEC", healthEC); }

    void InvokeGE() override {
        // Passed as a member pointer, so RaiseForTarget supplies the bus and the target's
        // HealthComponent.
        RaiseForTarget<HealthComponent>(&Kelbrin::GameEvent::OnSetHealthCanBeDamaged, healthEC);
    }
};

} // namespace Tavrilo

// GEInvoker_EnableResTransactorDetectable: raises OnEnableResTransactorDetectable for its target when
// invoked.
#pragma once

#include "framework/ecs/EntityComponent.h"
#include "game/common/GEInvoker.h"
#include "game/economy/ResTransactorComponent.h"

namespace Tavrilo {

// Points one event at one fixed target: InvokeGE passes the event member and the target's handle
// to the inherited RaiseForTarget, with ResTransactorComponent as the component type wanted. Visit
// exposes the handle under its field name, so content can set it.
class GEInvoker_EnableResTransactorDetectable final : public GEInvoker {
    PLATFORM_BEHAVIOUR(GEInvoker_EnableResTransactorDetectable)

public:
    Platform::Handle<Kelbrin::EntityComponent> targetResTransactor;

    template <class V> void Visit(V& v) { v("targetResTransactor", targetResTransactor); }

    void InvokeGE() override {
        RaiseForTarget<ResTransactorComponent>(&Kelbrin::GameEvent::OnEnableResTransactorDetectable,
                                               targetResTransactor);
    }
};

} // namespace Tavrilo

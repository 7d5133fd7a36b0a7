// GEInvoker_EnableResTransactorDetectableList: raises OnEnableResTransactorDetectable once per target, in
// list order, skipping targets that are missing or not built.
#pragma once

#include <vector>

#include "framework/ecs/EntityComponent.h"
#include "game/common/GEInvoker.h"
#include "game/economy/ResTransactorComponent.h"

namespace Tavrilo {

class GEInvoker_EnableResTransactorDetectableList final : public GEInvoker {
    PLATFORM_BEHAVIOUR(GEInvoker_EnableResTransactorDetectableList)

public:
    std::vector<Platform::Handle<Kelbrin::EntityComponent>> targetResTransactors;

    template <class V> void Visit(V& v) { v("targetResTransactors", targetResTransactors); }

    void InvokeGE() override {
        for (const auto& target : targetResTransactors) {
            RaiseForTarget<ResTransactorComponent>(&Kelbrin::GameEvent::OnEnableResTransactorDetectable,
                                                   target);
        }
    }
};

} // namespace Tavrilo

// GEInvoker_SetBranchFutureState: raises OnSetBranchFutureState for its branch activator once per entry
// of branches, in list order; the branches change at the next start, not now.
#pragma once

#include <string>
#include <vector>

#include "framework/ecs/EntityComponent.h"
#include "game/common/GEInvoker.h"
#include "game/progression/BranchActivatorComponent.h"

namespace Tavrilo {

// Each entry only sets the futureState of the branch with its id, through BranchActivatorSystem.
// That state is read when an activator is saved, so it has no effect on one without isSaveable.
class GEInvoker_SetBranchFutureState final : public GEInvoker {
    PLATFORM_BEHAVIOUR(GEInvoker_SetBranchFutureState)

public:
    struct Branch {
        std::string id;
        // Current also withdraws an earlier Active or Deactive, as the save then follows the
        // branch's present state again.
        BranchActivatorComponent::FutureActiveState futureState =
            BranchActivatorComponent::FutureActiveState::Current;

        template <class V> void Visit(V& v) {
            v("id", id);
            v("futureState", futureState);
        }
    };

    Platform::Handle<Kelbrin::EntityComponent> branchActivatorEC;
    std::vector<Branch> branches;

    template <class V> void Visit(V& v) {
        v("branchActivatorEC", branchActivatorEC);
        v("branches", branches);
    }

    void InvokeGE() override {
        Kelbrin::GameEvent* bus = FindGameEvent();
        auto* activator = BuiltComponent<BranchActivatorComponent>(branchActivatorEC);
        if (bus == nullptr || activator == nullptr) {
            return;
        }
        for (const Branch& branch : branches) {
            // An id the activator does not have is ignored by the handler; of several entries with
            // one id, the last decides.
            bus->OnSetBranchFutureState.Raise(*activator, branch.id, branch.futureState);
        }
    }
};

} // namespace Tavrilo

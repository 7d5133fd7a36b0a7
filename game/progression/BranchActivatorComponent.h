// BranchActivatorComponent: a list of branches, the named parts of a map that are switched on or off as a
// whole. Authored in content and reset when its entity is registered; the group below is the one its system
// iterates. A branch's contents are authored switched off and are not registered by the map load: the
// activator registers its entities when the branch is activated.
#pragma once

#include <string>
#include <vector>

#include "framework/ecs/EntityComponent.h"
#include "framework/ecs/IComponent.h"
#include "framework/event/GameEventTypes.h"
#include "framework/groups/ComponentGroup.h"
#include "platform/reflect/EnumField.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/BoundCallbackList.h"
#include "platform/scene/SceneObject.h"

namespace Tavrilo {

// The state in which a branch is stored for the next start: Current keeps its present state.
enum class BranchActivatorFutureActiveState : std::int32_t { Current = 0, Active = 1, Deactive = 2 };

class BranchActivatorComponent final : public Kelbrin::ComponentOf<BranchActivatorComponent> {
    KELBRIN_COMPONENT(BranchActivatorComponent)

public:
    using FutureActiveState = BranchActivatorFutureActiveState;

    struct Branch {
        // Properties
        std::string id;
        // Activated at set-up; replaced at set-up by the stored record when there is one.
        bool isInitiallyActive = false;
        // Entities that join the framework on activation and leave it on deactivation.
        std::vector<Platform::Handle<Kelbrin::EntityComponent>> ecs;
        // Plain scene objects switched on and off with the branch.
        std::vector<Platform::Handle<Platform::SceneObject>> gos;
        Platform::BoundCallbackList onActivated;
        Platform::BoundCallbackList onDeactivated;

        // Runtime
        bool isActivate = false;
        // Lives until the game is restarted: ResetRuntimeData leaves it.
        FutureActiveState futureState = FutureActiveState::Current;

        const std::string& ID() const { return id; }

        template <class V> void Visit(V& v) {
            v("id", id);
            v("isInitiallyActive", isInitiallyActive);
            v("ecs", ecs);
            v("gos", gos);
            v("onActivated", onActivated);
            v("onDeactivated", onDeactivated);
        }
    };

    // Properties
    // The stored set of active branches is read and written only when set.
    bool isSaveable = false;
    std::string id;
    std::vector<Branch> branches;

    template <class V> void Visit(V& v) {
        v("isSaveable", isSaveable);
        v("id", id);
        v("branches", branches);
    }

    // Every branch inactive; future states are kept.
    void ResetRuntimeData() {
        for (Branch& branch : branches) {
            branch.isActivate = false;
        }
    }
    // The first branch called branchId, or null.
    Branch* FindBranch(const std::string& branchId) {
        for (Branch& branch : branches) {
            if (branch.id == branchId) {
                return &branch;
            }
        }
        return nullptr;
    }
};

class BranchActivatorComponentGroup final
    : public Kelbrin::ComponentGroup<BranchActivatorComponentGroup, BranchActivatorComponent> {
    KELBRIN_GROUP(BranchActivatorComponentGroup)
};

} // namespace Tavrilo

namespace Platform {
template <> struct EnumNames<Tavrilo::BranchActivatorFutureActiveState> {
    static constexpr EnumEntry ENTRIES[] = {{0, "Current"}, {1, "Active"}, {2, "Deactive"}};
};
} // namespace Platform

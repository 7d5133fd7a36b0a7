// The raise trace hook behind `--trace-events`: one process-wide observer that every named bus slot tells
// its field name when it is raised. A diagnostic switch, not game state: nothing in the game reads it, and
// with no observer set a raise pays one predictable branch. Main thread only, like the bus.
#pragma once

#include <string_view>

#include "framework/event/Delegate.h"

namespace Kelbrin {

class RaiseTrace {
public:
    using Observer = Delegate<void(std::string_view fieldName)>;

    // Installs the observer; it is called on every raise of a named slot until cleared. The object it is
    // bound to must outlive the installation.
    static void SetObserver(Observer observer) { observer_ = observer; }
    static void ClearObserver() { observer_ = Observer{}; }
    static bool HasObserver() { return static_cast<bool>(observer_); }

    // Called by the slots at the start of each raise. Unnamed slots (the callback lists inside invoker
    // events, slots of tests) are not bus fields and are not reported.
    static void Notify(std::string_view fieldName) {
        if (observer_) [[unlikely]] {
            if (!fieldName.empty()) {
                observer_(fieldName);
            }
        }
    }

private:
    static inline Observer observer_;
};

} // namespace Kelbrin

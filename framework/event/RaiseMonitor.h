// What one bus knows about its raises while they run: how deeply raises are nested right now, and an
// optional trace observer told the field name at the start of every raise (`--trace-events`). Every slot
// of the bus points at its bus's monitor; slots outside a bus (the callback lists of invoker events) have
// none. With no observer installed a raise pays one counter update and one pointer test.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/event/Delegate.h"

namespace Kelbrin {

class RaiseMonitor {
public:
    using TraceObserver = Delegate<void(std::string_view fieldName)>;

    RaiseMonitor() = default;
    RaiseMonitor(const RaiseMonitor&) = delete;
    RaiseMonitor& operator=(const RaiseMonitor&) = delete;

    // The observer is called on every raise until cleared; the object it is bound to must outlive that.
    void SetTraceObserver(TraceObserver observer) { traceObserver_ = observer; }
    void ClearTraceObserver() { traceObserver_ = TraceObserver{}; }
    bool HasTraceObserver() const { return static_cast<bool>(traceObserver_); }

    // Raises in progress; zero between raises, which the frame boundary checks.
    std::int32_t Depth() const { return depth_; }

    // Counts one raise of a field for as long as it lives, and reports the field to the observer.
    class Scope {
    public:
        Scope(RaiseMonitor* monitor, std::string_view fieldName) : monitor_(monitor) {
            if (monitor_ != nullptr) {
                monitor_->Enter(fieldName);
            }
        }
        ~Scope() {
            if (monitor_ != nullptr) {
                --monitor_->depth_;
            }
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        RaiseMonitor* monitor_;
    };

private:
    void Enter(std::string_view fieldName) {
        ++depth_;
        if (traceObserver_) [[unlikely]] {
            traceObserver_(fieldName);
        }
    }

    TraceObserver traceObserver_;
    std::int32_t depth_ = 0;
};

} // namespace Kelbrin

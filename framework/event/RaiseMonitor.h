// What one bus knows about its raises while they run: how deeply raises are nested right now, and an
// optional observer told about the start of every raise: the field name alone (the trace observer,
// `--trace-events`) or the field name and the raise's arguments (the raise observer, test recorders).
// Every slot of the bus points at its bus's monitor; slots outside a bus (the callback lists of invoker
// events) have none. With no observer installed a raise pays one counter update and one pointer test.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

#include "framework/event/Delegate.h"
#include "framework/event/RaiseArguments.h"

namespace Kelbrin {

class RaiseMonitor {
public:
    using TraceObserver = Delegate<void(std::string_view fieldName)>;
    using RaiseObserver = Delegate<void(std::string_view fieldName, const RaiseArguments& arguments)>;

    // The declared argument types of a raise, for Scope.
    template <class... Args> struct Declared {};

    RaiseMonitor() = default;
    RaiseMonitor(const RaiseMonitor&) = delete;
    RaiseMonitor& operator=(const RaiseMonitor&) = delete;

    // One observer at a time: installing either kind replaces the other. It is called on every raise until
    // cleared; the object it is bound to must outlive that.
    void SetTraceObserver(TraceObserver observer) {
        traceObserver_ = observer;
        observer_ = observer ? RaiseObserver::Bind<&RaiseMonitor::ReportName>(this) : RaiseObserver{};
    }
    void SetRaiseObserver(RaiseObserver observer) {
        traceObserver_ = TraceObserver{};
        observer_ = observer;
    }
    void ClearObserver() { SetRaiseObserver(RaiseObserver{}); }
    bool HasObserver() const { return static_cast<bool>(observer_); }

    // Raises in progress; zero between raises, which the frame boundary checks.
    std::int32_t Depth() const { return depth_; }

    // Counts one raise of a field for as long as it lives, and reports the field (and its arguments, of the
    // declared types Args) to the observer. The arguments are looked at only when there is an observer.
    class Scope {
    public:
        template <class... Args>
        Scope(RaiseMonitor* monitor, std::string_view fieldName, Declared<Args...>,
              const std::remove_reference_t<Args>&... args)
            : monitor_(monitor) {
            if (monitor_ == nullptr) {
                return;
            }
            ++monitor_->depth_;
            if (monitor_->observer_) [[unlikely]] {
                const std::array<const void*, sizeof...(Args)> addresses{std::addressof(args)...};
                monitor_->observer_(fieldName, RaiseArguments::Of<Args...>(addresses));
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
    void ReportName(std::string_view fieldName, const RaiseArguments&) { traceObserver_(fieldName); }

    RaiseObserver observer_;
    // The trace observer ReportName hands the field name to.
    TraceObserver traceObserver_;
    std::int32_t depth_ = 0;
};

} // namespace Kelbrin

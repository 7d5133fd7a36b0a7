// The event bus: one named slot per cross-system event, all empty at construction. Systems attach their
// handlers in SetupEvents, in roster order, and raise slots to talk to one another. Nothing unsubscribes,
// except that the master system detaches a system it removes.
// The fields, their order and their signatures come from GameEventFields.inl.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/event/GameEventTypes.h"
#include "framework/event/Notification.h"
#include "framework/event/Query.h"
#include "framework/event/RaiseMonitor.h"
#include "framework/invoker/EventInvokerSystem.h"

namespace Kelbrin {

struct GameEvent {
private:
    // Declared first: every field below keeps a pointer to it.
    RaiseMonitor monitor_;

public:
    GameEvent() = default;
    GameEvent(const GameEvent&) = delete;
    GameEvent& operator=(const GameEvent&) = delete;

#define KELBRIN_NOTIFICATION(Name, ArgumentTypes, ...)                                                       \
    Kelbrin::Notification<__VA_ARGS__> Name{#Name, monitor_};
#define KELBRIN_QUERY(Name, ArgumentTypes, ResultType, Result, ...)                                          \
    Kelbrin::Query<Result(__VA_ARGS__)> Name{#Name, monitor_};
#include "framework/event/GameEventFields.inl"
#undef KELBRIN_NOTIFICATION
#undef KELBRIN_QUERY

    // Installs the raise trace: the observer gets the field name at the start of every raise of this bus,
    // nested raises included, until it is cleared. The object it is bound to must outlive the installation.
    void SetRaiseTrace(RaiseMonitor::TraceObserver observer) {
        monitor_.SetTraceObserver(observer);
    }
    // The same with the raise's arguments (see RaiseArguments); replaces a raise trace, and the other way
    // round.
    void SetRaiseObserver(RaiseMonitor::RaiseObserver observer) {
        monitor_.SetRaiseObserver(observer);
    }
    void ClearRaiseTrace() {
        monitor_.ClearObserver();
    }
    bool HasRaiseTrace() const {
        return monitor_.HasObserver();
    }

    // Raises of this bus in progress; back to zero at every frame boundary.
    std::int32_t RaiseDepth() const {
        return monitor_.Depth();
    }

    // Makes every handler bound to a member function of the object inert in every field, a raise in progress
    // included (a removed system).
    template <class C> void Detach(const C* instance) {
        auto detach = [instance](std::string_view, auto& slot) { slot.Detach(instance); };
        Visit(detach);
    }

    // Calls v("FieldName", slot) for every field, in bus order (recorders, inspection).
    template <class V> void Visit(V& v) {
#define KELBRIN_NOTIFICATION(Name, ...) v(#Name, Name);
#define KELBRIN_QUERY(Name, ...) v(#Name, Name);
#include "framework/event/GameEventFields.inl"
#undef KELBRIN_NOTIFICATION
#undef KELBRIN_QUERY
    }
};

} // namespace Kelbrin

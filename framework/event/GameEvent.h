// The event bus: one named slot per cross-system event, all empty at construction. Systems attach their
// handlers in SetupEvents, in roster order, and raise slots to talk to one another; nothing unsubscribes.
// The fields, their order and their signatures come from GameEventFields.inl.
#pragma once

#include "framework/event/GameEventTypes.h"
#include "framework/event/Notification.h"
#include "framework/event/Query.h"
#include "framework/invoker/EventInvokerSystem.h"

namespace Kelbrin {

struct GameEvent {
#define KELBRIN_NOTIFICATION(Name, ArgumentTypes, ...) Kelbrin::Notification<__VA_ARGS__> Name{#Name};
#define KELBRIN_QUERY(Name, ArgumentTypes, ResultType, Result, ...)                                          \
    Kelbrin::Query<Result(__VA_ARGS__)> Name{#Name};
#include "framework/event/GameEventFields.inl"
#undef KELBRIN_NOTIFICATION
#undef KELBRIN_QUERY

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

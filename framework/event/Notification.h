// A notification slot of the bus: an ordered list of handlers with a fixed argument list and no result,
// called in attach order (roster order). Raising an empty slot does nothing. See Slot.h for how a raise
// walks the list while handlers attach or raise further events.
#pragma once

#include "framework/event/Slot.h"

namespace Kelbrin {

template <class... Args> class Notification : public Slot<void(Args...)> {
public:
    using Slot<void(Args...)>::Slot;

    // Calls every handler attached before this raise began, in attach order; each has returned when
    // Raise returns. Arguments reach the handlers as given (references stay references).
    void Raise(Args... args) const {
        this->ForEachHandler([&](const typename Slot<void(Args...)>::Handler& handler) { handler(args...); },
                             args...);
    }
    void operator()(Args... args) const { Raise(args...); }
};

} // namespace Kelbrin

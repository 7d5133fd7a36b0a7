// A query slot of the bus: a function slot with a fixed argument list and a result. In the game every
// query has exactly one server, installed with Publish (which replaces). Raising an unanswered query gives
// the empty value of its result type (null, false, zero); with several handlers the last one's result wins.
#pragma once

#include "framework/event/Slot.h"

namespace Kelbrin {

template <class Signature> class Query;

template <class R, class... Args> class Query<R(Args...)> : public Slot<R(Args...)> {
public:
    using Slot<R(Args...)>::Slot;

    R Raise(Args... args) const {
        R result{};
        this->ForEachHandler(
            [&](const typename Slot<R(Args...)>::Handler& handler) { result = handler(args...); }, args...);
        return result;
    }
    R operator()(Args... args) const { return Raise(args...); }

    bool HasAnswerer() const { return !this->IsEmpty(); }
};

} // namespace Kelbrin

// A query slot of the bus: one answerer, installed by assignment (publish replaces). An unanswered query
// returns the empty value of its result type (null for pointers, zero, false, an empty container).
#pragma once

#include <deque>
#include <functional>

#include "framework/event/Delegate.h"

namespace Kelbrin {

template <class Signature> class Query;

template <class R, class... Args> class Query<R(Args...)> {
public:
    using Answerer = Delegate<R(Args...)>;

    template <auto Member, class C> void Publish(C* instance) {
        answerer_ = Answerer::template Bind<Member>(instance);
    }
    template <class F> void Publish(F&& callable) {
        auto& stored = owned_.emplace_back(std::forward<F>(callable));
        answerer_ = Answerer::BindCallable(&stored);
    }
    // Subscribing to a query sets its answerer too: a query has one server.
    template <auto Member, class C> void Attach(C* instance) { Publish<Member>(instance); }
    template <class F> void Attach(F&& callable) { Publish(std::forward<F>(callable)); }

    R Raise(Args... args) const {
        if (!answerer_) {
            return R{};
        }
        const Answerer answerer = answerer_;
        return answerer(args...);
    }
    R operator()(Args... args) const { return Raise(args...); }

    bool HasAnswerer() const { return static_cast<bool>(answerer_); }

private:
    Answerer answerer_;
    std::deque<std::function<R(Args...)>> owned_;
};

} // namespace Kelbrin

// A notification slot of the bus: an ordered list of handlers called in attach order (roster order).
// A raise walks the list forward by index up to the size it had when the raise began, so a handler
// attached during a raise is first called by the next raise; handlers are copied before the call, so an
// attach that grows the list never leaves a dangling handler. Raising an empty slot does nothing.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "framework/event/Delegate.h"

namespace Kelbrin {

template <class... Args> class Notification {
public:
    using Handler = Delegate<void(Args...)>;

    // Appends a member function handler: slot.Attach<&System::OnX>(this).
    template <auto Member, class C> void Attach(C* instance) {
        handlers_.push_back(Handler::template Bind<Member>(instance));
    }
    // Appends any callable; the slot keeps it alive.
    template <class F> void Attach(F&& callable) {
        auto& stored = owned_.emplace_back(std::forward<F>(callable));
        handlers_.push_back(Handler::BindCallable(&stored));
    }
    // Replaces every handler by this one.
    template <auto Member, class C> void Publish(C* instance) {
        handlers_.clear();
        Attach<Member>(instance);
    }
    template <class F> void Publish(F&& callable) {
        handlers_.clear();
        Attach(std::forward<F>(callable));
    }

    void Raise(Args... args) const {
        const std::size_t count = handlers_.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Handler handler = handlers_[i];
            handler(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    std::size_t HandlerCount() const { return handlers_.size(); }
    bool IsEmpty() const { return handlers_.empty(); }

private:
    std::vector<Handler> handlers_;
    // Callables attached by value; a deque keeps their addresses when it grows.
    std::deque<std::function<void(Args...)>> owned_;
};

} // namespace Kelbrin

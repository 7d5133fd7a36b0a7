// The storage every bus slot shares: handlers in attach order, the callables the slot owns, the field name,
// the monitor of the bus the slot belongs to, and counts of its raises and of the calls of each handler
// (the run summary's events served per system).
//
// How a raise walks the handlers (the rules the game relies on):
// - by index, forward, up to the count the list had when the raise began: a handler attached during the
//   raise is first called by the next raise;
// - each delegate is copied out of the list before it is called, so an attach that grows (moves) the list
//   never leaves the running raise calling through moved storage;
// - publishing replaces the handlers from the next raise on: the new handler is appended and the live
//   list starts there, while a raise in progress finishes the list it began with; replaced handlers and
//   their callables stay in the slot (one of them may be the caller), so nothing dangles;
// - detaching an object empties its handlers where they stand: a raise in progress skips them from then on
//   and the others keep their places, so nothing is skipped or called twice;
// - no allocation per raise or per handler call: attaching a callable allocates once, at attach.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/event/Delegate.h"
#include "framework/event/RaiseMonitor.h"

namespace Kelbrin {

template <class Signature> class Slot;

template <class R, class... Args> class Slot<R(Args...)> {
public:
    using Handler = Delegate<R(Args...)>;

    // A slot outside any bus: its raises are neither counted nor traced.
    Slot() = default;
    // A field of a bus: its raises are counted by the bus's monitor and traced under the field's name.
    Slot(std::string_view fieldName, RaiseMonitor& monitor) : fieldName_(fieldName), monitor_(&monitor) {}
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    std::string_view FieldName() const { return fieldName_; }

    // Appends a member function handler: slot.Attach<&System::OnX>(this). The instance must outlive the slot
    // or be detached first.
    template <auto Member, class C> void Attach(C* instance) {
        handlers_.push_back({Handler::template Bind<Member>(instance), OwnerOf(instance)});
    }
    // Appends any callable; the slot keeps a copy of it alive.
    template <class F> void Attach(F&& callable) {
        handlers_.push_back({Own(std::forward<F>(callable)), nullptr});
    }
    // Replaces every handler by this one.
    template <auto Member, class C> void Publish(C* instance) {
        Replace({Handler::template Bind<Member>(instance), OwnerOf(instance)});
    }
    template <class F> void Publish(F&& callable) { Replace({Own(std::forward<F>(callable)), nullptr}); }

    // Makes every handler bound to a member function of the object inert, a raise in progress included;
    // handlers bound to callables are kept (the slot cannot see what they capture).
    template <class C> void Detach(const C* instance) {
        const void* owner = OwnerOf(instance);
        for (std::size_t i = 0; i < handlers_.size(); ++i) {
            Entry& entry = handlers_[i];
            if (entry.owner == owner && entry.handler) {
                entry.handler = Handler{};
                detachedLive_ += i >= firstLive_ ? 1 : 0;
            }
        }
    }

    // Raises of this slot so far, answered or not.
    std::uint64_t RaiseCount() const { return raises_; }
    // Calls so far of the handlers bound to a member function of the object (the events it served).
    template <class C> std::uint64_t CallsOf(const C* instance) const {
        const void* owner = OwnerOf(instance);
        std::uint64_t calls = 0;
        for (const Entry& entry : handlers_) {
            calls += entry.owner == owner ? entry.calls : 0;
        }
        return calls;
    }

    // Handlers the next raise calls.
    std::size_t HandlerCount() const { return handlers_.size() - firstLive_ - detachedLive_; }
    bool IsEmpty() const { return HandlerCount() == 0; }

protected:
    // One raise with these arguments: tells the monitor, then calls call(handler) for each handler of the
    // list as it was.
    template <class Call>
    void ForEachHandler(Call&& call, const std::remove_reference_t<Args>&... args) const {
        const RaiseMonitor::Scope raise(monitor_, fieldName_, RaiseMonitor::Declared<Args...>{}, args...);
        ++raises_;
        const std::size_t end = handlers_.size();
        for (std::size_t i = firstLive_; i < end; ++i) {
            const Handler handler = handlers_[i].handler;
            if (handler) {
                ++handlers_[i].calls;
                call(handler);
            }
        }
    }

private:
    using Owned = std::unique_ptr<void, void (*)(void*)>;
    // A handler and the object its member function is bound to (null for a callable); the whole object,
    // so a handler bound through any base class of it matches. Calls counts the raises that reached it.
    struct Entry {
        Handler handler;
        const void* owner;
        mutable std::uint64_t calls = 0;
    };

    template <class C> static const void* OwnerOf(const C* instance) {
        if constexpr (std::is_polymorphic_v<C>) {
            return dynamic_cast<const void*>(instance);
        } else {
            return instance;
        }
    }

    template <class Stored> static void Delete(void* stored) { delete static_cast<Stored*>(stored); }

    template <class F> Handler Own(F&& callable) {
        using Stored = std::decay_t<F>;
        auto stored = std::make_unique<Stored>(std::forward<F>(callable));
        const Handler handler = Handler::BindCallable(stored.get());
        owned_.push_back(Owned(stored.release(), &Delete<Stored>));
        return handler;
    }

    void Replace(Entry entry) {
        firstLive_ = handlers_.size();
        detachedLive_ = 0;
        handlers_.push_back(entry);
    }

    std::string_view fieldName_;
    RaiseMonitor* monitor_ = nullptr;
    std::vector<Entry> handlers_;
    std::vector<Owned> owned_;
    // Where the live handlers begin; the ones before it were replaced by a publish (rare: once per server).
    std::size_t firstLive_ = 0;
    // Detached handlers from firstLive_ on.
    std::size_t detachedLive_ = 0;
    mutable std::uint64_t raises_ = 0;
};

} // namespace Kelbrin

// A non-owning callable: a function pointer and a context pointer. Two words, copied by value, so a raise
// can copy a handler before calling it and never calls through storage that a nested attach has moved.
#pragma once

#include <utility>

namespace Kelbrin {

template <class Signature> class Delegate;

template <class R, class... Args> class Delegate<R(Args...)> {
public:
    Delegate() = default;

    // Binds a member function to an instance: Delegate::Bind<&SwingSystem::OnStartSwinging>(this).
    template <auto Member, class C> static Delegate Bind(C* instance) {
        Delegate d;
        d.context_ = instance;
        d.call_ = [](void* ctx, Args... args) -> R {
            return (static_cast<C*>(ctx)->*Member)(std::forward<Args>(args)...);
        };
        return d;
    }
    // Binds a callable object that outlives the delegate (the bus keeps such objects itself).
    template <class F> static Delegate BindCallable(F* callable) {
        Delegate d;
        d.context_ = callable;
        d.call_ = [](void* ctx, Args... args) -> R {
            return (*static_cast<F*>(ctx))(std::forward<Args>(args)...);
        };
        return d;
    }

    explicit operator bool() const { return call_ != nullptr; }
    R operator()(Args... args) const { return call_(context_, std::forward<Args>(args)...); }

private:
    void* context_ = nullptr;
    R (*call_)(void*, Args...) = nullptr;
};

} // namespace Kelbrin

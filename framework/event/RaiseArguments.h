// The arguments of one raise as an observer of the bus sees them. The view is valid during the observer's
// call only; Capture copies an argument out so that it outlives the raise:
// - a value, and a string, callback or shared pointer passed by const reference, as a copy;
// - any other reference as a pointer to the object, const kept (`HealthComponent*` for a
//   `HealthComponent&`), which stays valid as long as the object does.
#pragma once

#include <any>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace Kelbrin {

namespace RaiseArgumentDetail {

template <class T> struct IsCopiedByConstReference : std::false_type {};
template <> struct IsCopiedByConstReference<std::string> : std::true_type {};
template <class T> struct IsCopiedByConstReference<std::shared_ptr<T>> : std::true_type {};
template <class S> struct IsCopiedByConstReference<std::function<S>> : std::true_type {};

// Captures one argument of declared type P from its address.
template <class P> std::any Capture(const void* address) {
    using Object = std::remove_reference_t<P>;
    constexpr bool isCopied =
        !std::is_reference_v<P> ||
        (std::is_const_v<Object> && IsCopiedByConstReference<std::remove_cv_t<Object>>::value);
    if constexpr (isCopied) {
        return std::any(*static_cast<const std::remove_cv_t<Object>*>(address));
    } else {
        return std::any(static_cast<Object*>(const_cast<void*>(address)));
    }
}

} // namespace RaiseArgumentDetail

class RaiseArguments {
public:
    using CaptureFunction = std::any (*)(const void* address);

    // A view of arguments whose declared types are Args, given by their addresses.
    template <class... Args>
    static RaiseArguments Of(const std::array<const void*, sizeof...(Args)>& addresses) {
        static constexpr std::array<CaptureFunction, sizeof...(Args)> CAPTURES{
            &RaiseArgumentDetail::Capture<Args>...};
        return RaiseArguments(addresses.data(), CAPTURES.data(), sizeof...(Args));
    }

    std::size_t Count() const { return count_; }
    // Argument index (below Count) as a copy or a pointer, as the top of this file says.
    std::any Capture(std::size_t index) const { return captures_[index](addresses_[index]); }

private:
    RaiseArguments(const void* const* addresses, const CaptureFunction* captures, std::size_t count)
        : addresses_(addresses), captures_(captures), count_(count) {}

    const void* const* addresses_;
    const CaptureFunction* captures_;
    std::size_t count_;
};

} // namespace Kelbrin

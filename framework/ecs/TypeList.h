// A compile-time list of types, used to hand the registry its component and group classes in order.
#pragma once

namespace Kelbrin {

template <class... Ts> struct TypeList {};

} // namespace Kelbrin

// Typed lookups of ECSDefinition.
#pragma once

namespace Kelbrin {

template <class T> std::int32_t ECSDefinition::GetComponentId() {
    const std::int32_t id = TypeSlot<T>::id;
    if (id < 0) {
        FailUnregistered(T::TYPE_NAME.data());
    }
    return id;
}

template <class G> std::int32_t ECSDefinition::GetComponentGroupIDSlot() {
    const std::int32_t slot = TypeSlot<G>::id;
    if (slot < 0) {
        FailUnregistered(G::TYPE_NAME.data());
    }
    return slot;
}

} // namespace Kelbrin

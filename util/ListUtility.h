// List helpers the systems call: shuffle in place, a random element, the first match.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "util/FreshRandom.h"

namespace Morvalt::GenericUti::ListUtility {

// Fisher-Yates from the end with a fresh generator.
template <class T> void Shuffle(std::vector<T>& list) {
    FreshGenerator generator = MakeFreshGenerator();
    int n = static_cast<int>(list.size());
    while (n > 1) {
        const int k = NextIndex(generator, n);
        n -= 1;
        std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
}

// A uniformly chosen element from a fresh generator, or none for an empty list.
template <class T> std::optional<T> GetRandom(const std::vector<T>& list) {
    if (list.empty()) {
        return std::nullopt;
    }
    FreshGenerator generator = MakeFreshGenerator();
    return list[static_cast<std::size_t>(NextIndex(generator, static_cast<int>(list.size())))];
}

// The first element for which predicate holds, stored in result; result is reset when none does.
template <class T, class Predicate>
bool TryFind(const std::vector<T>& list, Predicate&& predicate, std::optional<T>& result) {
    for (const T& element : list) {
        if (predicate(element)) {
            result = element;
            return true;
        }
    }
    result.reset();
    return false;
}

} // namespace Morvalt::GenericUti::ListUtility

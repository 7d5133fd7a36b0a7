// List helpers the systems call: shuffle in place, a random element, the first match. The random helpers
// draw from the generator they are handed (a fresh one from the platform's seeded engine,
// `services->random->NewGenerator()`), never from a source of their own, so seeded runs repeat.
#pragma once

#include <concepts>
#include <optional>
#include <utility>
#include <vector>

namespace Morvalt::GenericUti::ListUtility {

// A source of uniform indices: Next(n) is a whole number in [0, n).
template <class G>
concept IndexGenerator = requires(G& generator, int n) {
    { generator.Next(n) } -> std::convertible_to<int>;
};

// Fisher-Yates from the end: while n > 1, draw k in [0, n), lower n by one and swap the elements at k and n.
template <class T, IndexGenerator Generator> void Shuffle(std::vector<T>& list, Generator&& generator) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
        const int k = generator.Next(n);
        n -= 1;
        std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
}

// A uniformly chosen element, or none for an empty list (which draws nothing).
template <class T, IndexGenerator Generator>
std::optional<T> GetRandom(const std::vector<T>& list, Generator&& generator) {
    if (list.empty()) {
        return std::nullopt;
    }
    return list[static_cast<std::size_t>(generator.Next(static_cast<int>(list.size())))];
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

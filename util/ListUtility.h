// List helpers: shuffle in place, random elements and indices, safe element access, finds, conditional adds
// and removals, reordering and a printable list. The random helpers draw from the generator they are
// handed (a fresh one from the platform's seeded engine, `services->random->NewGenerator()`), never from a
// source of their own, so seeded runs repeat.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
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

// Safe access ---------------------------------------------------------------------------------------------

// The element at index when 0 <= index < size, otherwise defaultValue.
template <class T> T GetAt(const std::vector<T>& list, int index, T defaultValue = T{}) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)]
                                                                       : defaultValue;
}
// Names the fallback index of GetAt's second form.
struct DefaultIndex {
    int index = 0;
};
// The element at index if valid, else the element at the fallback index (none when both are out of range).
template <class T> std::optional<T> GetAt(const std::vector<T>& list, int index, DefaultIndex fallback) {
    for (const int i : {index, fallback.index}) {
        if (i >= 0 && static_cast<std::size_t>(i) < list.size()) {
            return list[static_cast<std::size_t>(i)];
        }
    }
    return std::nullopt;
}
// The element indexFromLast places before the end (0: the last), or none.
template <class T> std::optional<T> GetLast(const std::vector<T>& list, int indexFromLast = 0) {
    if (indexFromLast < 0 || static_cast<std::size_t>(indexFromLast) >= list.size()) {
        return std::nullopt;
    }
    return list[list.size() - 1 - static_cast<std::size_t>(indexFromLast)];
}
// A uniformly chosen index, or -1 for an empty list (which draws nothing).
template <class T, IndexGenerator Generator>
int GetRandomIndex(const std::vector<T>& list, Generator&& generator) {
    return list.empty() ? -1 : generator.Next(static_cast<int>(list.size()));
}

// Tests ---------------------------------------------------------------------------------------------------

template <class T> bool Has(const std::vector<T>& list, const T& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}
template <class T> bool HasIndex(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}
// Whether index is valid and holds item.
template <class T> bool HasIndex(const std::vector<T>& list, int index, const T& item) {
    return HasIndex(list, index) && list[static_cast<std::size_t>(index)] == item;
}
template <class T> bool IsEmpty(const std::vector<T>& list) {
    return list.empty();
}
// The same elements in the same order.
template <class T> bool IsEqual(const std::vector<T>& list, const std::vector<T>& otherList) {
    return list == otherList;
}
// The index of the first element for which predicate holds, through index (-1 when none); true when found.
template <class T, class Predicate>
bool TryFindIndex(const std::vector<T>& list, Predicate&& predicate, int& index) {
    const auto it = std::find_if(list.begin(), list.end(), predicate);
    index = it == list.end() ? -1 : static_cast<int>(it - list.begin());
    return it != list.end();
}

// Changes -------------------------------------------------------------------------------------------------

// Appends item unless the list holds it; true when appended.
template <class T> bool AddIfHasnt(std::vector<T>& list, const T& item) {
    if (Has(list, item)) {
        return false;
    }
    list.push_back(item);
    return true;
}
// Appends each element of otherList the list does not hold yet, in order.
template <class T> void AddIfHasnt(std::vector<T>& list, const std::vector<T>& otherList) {
    for (const T& item : otherList) {
        AddIfHasnt(list, item);
    }
}
// Removes the first occurrence of item; true when there was one.
template <class T> bool RemoveIfHas(std::vector<T>& list, const T& item) {
    const auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) {
        return false;
    }
    list.erase(it);
    return true;
}
template <class T> void RemoveLast(std::vector<T>& list) {
    if (!list.empty()) {
        list.pop_back();
    }
}
// Removes the null pointers of a list of pointers.
template <class T> void RemoveNulls(std::vector<T*>& list) {
    std::erase(list, nullptr);
}
// Moves the first occurrence of item to toIndex (clamped to the list); false when the list lacks it.
template <class T> bool Move(std::vector<T>& list, const T& item, int toIndex) {
    const auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) {
        return false;
    }
    T moved = std::move(*it);
    list.erase(it);
    const std::size_t at = std::min(static_cast<std::size_t>(std::max(toIndex, 0)), list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(moved));
    return true;
}
template <class T> bool MoveToLast(std::vector<T>& list, const T& item) {
    return Move(list, item, static_cast<int>(list.size()));
}

// A text with one "- <item>" line per element.
template <class T> std::string ListToString(const std::vector<T>& list) {
    std::ostringstream text;
    for (const T& item : list) {
        text << "- " << item << '\n';
    }
    return text.str();
}

} // namespace Morvalt::GenericUti::ListUtility

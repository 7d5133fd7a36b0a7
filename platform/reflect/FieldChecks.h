// The checks the Validate functions of authored types share, so that each kind of failure reads the same
// everywhere. A failed check adds one issue at the field's path; the Require and Clamp forms also repair the
// value, so that the object stays usable. The reasons:
//   "must be a finite number"        NaN or an infinity where a measure belongs
//   "must not be negative"
//   "must be above 0"
//   "must lie within <low>..<high>"  NaN lies within no range
//   "is empty"                       a name that is required
//   "must not be below the one before it"  a list authored in order (keys by time)
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/FieldIssue.h"

namespace Platform {

// The shortest text that reads back as value (0.5, not 0.500000), as the reasons write numbers.
std::string NumberText(float value);
std::string NumberText(int value);

// The path of element index of the list field at list: "<list>[<index>]".
std::string IndexedPath(std::string_view list, std::size_t index);

// Whether value lies within low..high; reports it otherwise.
bool CheckWithin(float value, float low, float high, std::string path, FieldIssues& issues);
bool CheckWithin(int value, int low, int high, std::string path, FieldIssues& issues);
// Whether name is not empty; reports it otherwise.
bool CheckNamed(const std::string& name, std::string path, FieldIssues& issues);

// Reports value and sets it to fallback unless it is a finite number of at least 0.
void RequireNotNegative(float& value, float fallback, std::string path, FieldIssues& issues);
// Reports value and sets it to fallback unless it is a finite number above 0.
void RequirePositive(float& value, float fallback, std::string path, FieldIssues& issues);
// The same for counts.
void RequireNotNegative(int& value, int fallback, std::string path, FieldIssues& issues);
void RequirePositive(int& value, int fallback, std::string path, FieldIssues& issues);
// Reports value and sets it to fallback unless it lies within low..high.
void RequireWithin(float& value, float low, float high, float fallback, std::string path,
                   FieldIssues& issues);
void RequireWithin(int& value, int low, int high, int fallback, std::string path, FieldIssues& issues);
// Reports value and clamps it into low..high (NaN to low) unless it lies within.
void ClampWithin(float& value, float low, float high, std::string path, FieldIssues& issues);

// Sorts entries by one of their members (keys by time, blends by threshold), keeping the authored order of
// equal ones.
template <class T, class Key> void SortByMember(std::vector<T>& entries, Key T::*member) {
    std::stable_sort(entries.begin(), entries.end(),
                     [member](const T& a, const T& b) { return a.*member < b.*member; });
}

// Reports the first entry of list whose member is below the one before it, then sorts them by member;
// for lists that are authored in order (keys by time).
template <class T, class Key>
void RequireSortedBy(std::vector<T>& entries, Key T::*member, std::string_view list, std::string_view name,
                     FieldIssues& issues) {
    const auto below = [member](const T& a, const T& b) { return a.*member < b.*member; };
    const auto unsorted = std::is_sorted_until(entries.begin(), entries.end(), below);
    if (unsorted == entries.end()) {
        return;
    }
    const auto index = static_cast<std::size_t>(unsorted - entries.begin());
    issues.push_back(
        {IndexedPath(list, index) + "." + std::string(name), "must not be below the one before it"});
    std::stable_sort(entries.begin(), entries.end(), below);
}

} // namespace Platform

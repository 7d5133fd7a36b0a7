/*
 * Validate repairs a loaded clip so that times lie within its length and are in order, and the
 * other two methods rely on that. Both work in plays of the clip, where 1.0 is one full length:
 * TimeAt turns such a position into seconds, and CollectEvents lists the events passed between two
 * positions.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/reflect/FieldChecks.h"

namespace Platform {

namespace {

// Clamps the times of timed entries into 0..length, reporting each one moved.
template <class Timed>
void ClampTimes(std::vector<Timed>& entries, float length, const std::string& path, FieldIssues& issues) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        ClampWithin(entries[i].time, 0.0f, length, IndexedPath(path, i) + ".time", issues);
    }
}

// Clamps the times, then reports keys out of time order and sorts them.
template <class Timed>
void ClampAndSort(std::vector<Timed>& entries, float length, const std::string& path, FieldIssues& issues) {
    ClampTimes(entries, length, path, issues);
    RequireSortedBy(entries, &Timed::time, path, "time", issues);
}

} // namespace

void AnimationClip::Validate(FieldIssues& issues) {
    // The length comes first because the clamps below use it as their upper bound and
    // CollectEvents divides by it.
    RequirePositive(length, 1.0f, "length", issues);
    for (std::size_t i = 0; i < transforms.size(); ++i) {
        const std::string path = IndexedPath("transforms", i);
        ClampAndSort(transforms[i].position, length, path + ".position", issues);
        ClampAndSort(transforms[i].rotation, length, path + ".rotation", issues);
        ClampAndSort(transforms[i].scale, length, path + ".scale", issues);
    }
    for (std::size_t i = 0; i < colors.size(); ++i) {
        ClampAndSort(colors[i].keys, length, IndexedPath("colors", i) + ".keys", issues);
    }
    for (std::size_t i = 0; i < floats.size(); ++i) {
        ClampAndSort(floats[i].keys, length, IndexedPath("floats", i) + ".keys", issues);
    }
    // Events are clamped but not yet sorted, so the index in a report about a missing name still
    // matches the list as loaded. Unnamed events are dropped, and the sort comes last.
    ClampTimes(events, length, "events", issues);
    std::vector<AnimationEventKey> named;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (CheckNamed(events[i].name, IndexedPath("events", i) + ".name", issues)) {
            named.push_back(std::move(events[i]));
        }
    }
    events = std::move(named);
    SortByMember(events, &AnimationEventKey::time);
}

float AnimationClip::TimeAt(double n) const {
    if (loop) {
        // With a length of 2, n = 2.25 gives 0.5 seconds; a negative n wraps too, so -0.25 gives
        // 1.5.
        return static_cast<float>((n - std::floor(n)) * length);
    }
    return static_cast<float>(std::clamp(n, 0.0, 1.0) * length);
}

// Appends to names without clearing it. The views point into this clip's events and last as long
// as those strings do.
void AnimationClip::CollectEvents(double from, double to, std::vector<std::string_view>& names) const {
    // Written as a negation so that a NaN position also returns here.
    if (!(to > from) || events.empty()) {
        return;
    }
    if (!loop) {
        if (from >= 1.0) {
            return;
        }
        const bool reachesEnd = to >= 1.0;
        for (const AnimationEventKey& e : events) {
            const double at = e.time / length;
            // The start counts and the end does not, so an event on the border of two steps fires
            // once, in the later one. The step that reaches 1.0 also takes events up to the very
            // end, since a step starting there returns early.
            if (at >= from && (at < to || (reachesEnd && at <= 1.0))) {
                names.emplace_back(e.name);
            }
        }
        return;
    }
    // Limits the work of a huge step; events of plays beyond the limit are not collected.
    const double lastPlay = std::min(std::floor(to), std::floor(from) + MAX_LOOPS_PER_STEP);
    for (double play = std::floor(from); play <= lastPlay; play += 1.0) {
        for (const AnimationEventKey& e : events) {
            // An event at the very end fires as each play completes, before the next play's start.
            const bool atEnd = e.time >= length;
            // With a length of 2, a step from 0.9 to 1.1 fires the event at 2 seconds in play 0,
            // then the one at 0 seconds in play 1. Both sit at 1.0.
            const double at = play + (atEnd ? 1.0 : e.time / length);
            if (atEnd ? (at > from && at <= to) : (at >= from && at < to)) {
                names.emplace_back(e.name);
            }
        }
    }
}

} // namespace Platform

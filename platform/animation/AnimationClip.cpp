#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

std::string Indexed(std::string_view list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

// Clamps the times of timed entries into 0..length, reporting each one moved.
template <class Timed>
void ClampTimes(std::vector<Timed>& entries, float length, const std::string& path, FieldIssues& issues) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        float& time = entries[i].time;
        if (!(time >= 0.0f && time <= length)) {
            issues.push_back(
                {Indexed(path, i) + ".time", "lies outside the clip's 0.." + std::to_string(length)});
            time = std::isnan(time) ? 0.0f : std::clamp(time, 0.0f, length);
        }
    }
}

// Sorts by time, keeping the authored order of equal times.
template <class Timed> void SortByTime(std::vector<Timed>& entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Timed& a, const Timed& b) { return a.time < b.time; });
}

template <class Timed>
void ClampAndSort(std::vector<Timed>& entries, float length, const std::string& path, FieldIssues& issues) {
    ClampTimes(entries, length, path, issues);
    SortByTime(entries);
}

} // namespace

void AnimationClip::Validate(FieldIssues& issues) {
    if (!(length > 0.0f) || std::isinf(length)) {
        issues.push_back({"length", "must be above 0"});
        length = 1.0f;
    }
    for (std::size_t i = 0; i < transforms.size(); ++i) {
        const std::string path = Indexed("transforms", i);
        ClampAndSort(transforms[i].position, length, path + ".position", issues);
        ClampAndSort(transforms[i].rotation, length, path + ".rotation", issues);
        ClampAndSort(transforms[i].scale, length, path + ".scale", issues);
    }
    for (std::size_t i = 0; i < colors.size(); ++i) {
        ClampAndSort(colors[i].keys, length, Indexed("colors", i) + ".keys", issues);
    }
    for (std::size_t i = 0; i < floats.size(); ++i) {
        ClampAndSort(floats[i].keys, length, Indexed("floats", i) + ".keys", issues);
    }
    ClampTimes(events, length, "events", issues);
    std::vector<AnimationEventKey> named;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].name.empty()) {
            issues.push_back({Indexed("events", i) + ".name", "is empty"});
        } else {
            named.push_back(std::move(events[i]));
        }
    }
    events = std::move(named);
    SortByTime(events);
}

float AnimationClip::TimeAt(double n) const {
    if (loop) {
        return static_cast<float>((n - std::floor(n)) * length);
    }
    return static_cast<float>(std::clamp(n, 0.0, 1.0) * length);
}

void AnimationClip::CollectEvents(double from, double to, std::vector<std::string_view>& names) const {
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
            if (at >= from && (at < to || (reachesEnd && at <= 1.0))) {
                names.emplace_back(e.name);
            }
        }
        return;
    }
    const double lastPlay = std::min(std::floor(to), std::floor(from) + MAX_LOOPS_PER_STEP);
    for (double play = std::floor(from); play <= lastPlay; play += 1.0) {
        for (const AnimationEventKey& e : events) {
            // An event at the very end fires as each play completes, before the next play's start.
            const bool atEnd = e.time >= length;
            const double at = play + (atEnd ? 1.0 : e.time / length);
            if (atEnd ? (at > from && at <= to) : (at >= from && at < to)) {
                names.emplace_back(e.name);
            }
        }
    }
}

} // namespace Platform

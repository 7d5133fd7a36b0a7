// An animation clip, a data asset authored in content: keyframed local transforms and renderer
// properties of objects below the controller's object, found by relative path, and named events at times.
// Times are seconds of clip time, 0 to length.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationKeys.h"
#include "platform/reflect/Asset.h"
#include "platform/reflect/FieldIssue.h"

namespace Platform {

// The local pose of one object over time. Rotation keys are Euler degrees (z, then x, then y), interpolated
// per angle, so a key pair 0 -> 360 makes a full turn. A channel without keys is left alone.
struct TransformTrack {
    // Child names from the controller's object separated by '/' ("model/hand_r"); empty: the object itself.
    std::string path;
    KeyInterpolation interpolation = KeyInterpolation::Linear;
    std::vector<Vec3Key> position;
    std::vector<Vec3Key> rotation;
    std::vector<Vec3Key> scale;

    template <class V> void Visit(V& v) {
        v("path", path);
        v("interpolation", interpolation);
        v("position", position);
        v("rotation", rotation);
        v("scale", scale);
    }
};

// A named colour property of the renderer on the object at path ("_Color", "_EmissionColor").
struct ColorTrack {
    std::string path;
    std::string property = "_Color";
    KeyInterpolation interpolation = KeyInterpolation::Linear;
    std::vector<ColorKey> keys;

    template <class V> void Visit(V& v) {
        v("path", path);
        v("property", property);
        v("interpolation", interpolation);
        v("keys", keys);
    }
};

// A named float property of a view or UI element on the object at path (a canvas group's "alpha").
struct FloatTrack {
    std::string path;
    std::string property;
    KeyInterpolation interpolation = KeyInterpolation::Linear;
    std::vector<FloatKey> keys;

    template <class V> void Visit(V& v) {
        v("path", path);
        v("property", property);
        v("interpolation", interpolation);
        v("keys", keys);
    }
};

// A named event; behaviours on the controller's object receive it when playback crosses its time.
struct AnimationEventKey {
    float time = 0.0f;
    std::string name;

    template <class V> void Visit(V& v) {
        v("time", time);
        v("name", name);
    }
};

class AnimationClip final : public Asset {
public:
    static constexpr std::string_view TYPE_NAME = "AnimationClip";

    std::string id;
    // Seconds; above 0.
    float length = 1.0f;
    // A looping clip starts again at 0 after its end; one that does not loop holds its last pose.
    bool loop = false;
    std::vector<TransformTrack> transforms;
    std::vector<ColorTrack> colors;
    std::vector<FloatTrack> floats;
    std::vector<AnimationEventKey> events;

    template <class V> void Visit(V& v) {
        v("id", id);
        v("length", length);
        v("loop", loop);
        v("transforms", transforms);
        v("colors", colors);
        v("floats", floats);
        v("events", events);
    }

    // Reports a length that is not a positive number (repaired to 1), key and event times outside 0..length
    // (clamped), keys out of time order (sorted) and events without a name (dropped); sorts events by time.
    void Validate(FieldIssues& issues);

    // Clip time at playback position n, counted in whole plays of the clip (0 = start, 1 = end of the
    // first play): wraps for a looping clip, holds at the ends for one that does not loop.
    float TimeAt(double n) const;
    // Appends, in playback order, the names of the events crossed while playback moves from position from
    // to position to (positions as in TimeAt): those at or after from and before to, except that an event
    // at the very end fires when the end is reached (once for a clip that does not loop, at the end of
    // every play for one that does). A looping clip passes through at most MAX_LOOPS_PER_STEP + 1 plays
    // in one call; nothing is crossed when to is not past from.
    void CollectEvents(double from, double to, std::vector<std::string_view>& names) const;

    static constexpr int MAX_LOOPS_PER_STEP = 8;
};

} // namespace Platform

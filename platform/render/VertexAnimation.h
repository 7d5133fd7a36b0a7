// A vertex animation baked into a texture: for each frame, every vertex's position and normal of one of the
// generated shapes, moved by a simple motion (a sway that bends the shape more the higher a vertex sits, a
// pulse that scales it, a twist about its up axis) over one cycle of duration seconds. A material that
// names one is drawn by the renderer's vertex-animation shader, which plays the frames from the moment in
// its renderer's "_DT" property (0 when unset) to the time since the scene was loaded.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/Asset.h"
#include "platform/reflect/EnumField.h"
#include "platform/reflect/FieldIssue.h"

namespace Platform {

class VertexAnimation final : public Asset {
public:
    static constexpr std::string_view TYPE_NAME = "VertexAnimation";

    enum class Motion { Sway, Pulse, Twist };

    // The baked texture: width = vertices, two rows per frame (positions, then normals), RGBA floats.
    struct Texture {
        int width = 0;
        int height = 0;
        std::vector<float> rgba;
    };

    // A name of PrimitiveMeshes.
    std::string shape = "capsule";
    Motion motion = Motion::Sway;
    std::int32_t frameCount = 16;
    // Seconds of one cycle.
    float duration = 1.0f;
    // How far the motion goes: units of sway at the top, scale change, or radians of twist at the top.
    float amplitude = 0.3f;
    bool loop = true;

    template <class V> void Visit(V& v) {
        v("shape", shape);
        v("motion", motion);
        v("frameCount", frameCount);
        v("duration", duration);
        v("amplitude", amplitude);
        v("loop", loop);
    }
    // Reports an unknown shape, fewer than 2 frames and a duration not above 0.
    void Validate(FieldIssues& issues);

    // Frames per second of playback.
    float FrameRate() const { return static_cast<float>(frameCount) / duration; }
    // Made on the first call; empty for an unknown shape.
    const Texture& Baked() const;

private:
    mutable Texture texture_;
    mutable bool baked_ = false;
};

template <> struct EnumNames<VertexAnimation::Motion> {
    static constexpr EnumEntry ENTRIES[] = {{0, "Sway"}, {1, "Pulse"}, {2, "Twist"}};
};

} // namespace Platform

/*
 * Bakes a generated shape's motion into a float texture on the first request and hands out the
 * same texture afterwards. Each frame starts again from the rest mesh, moves its vertices by the
 * frame's phase, recomputes the normals and appends both rows. Fields must therefore be set before
 * Baked is first called.
 */
#include "platform/render/VertexAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Quat.h"
#include "platform/reflect/FieldChecks.h"
#include "platform/render/PrimitiveMeshes.h"

namespace Platform {

namespace {

constexpr float TWO_PI = 6.2831853f;

// The shape moved to phase (0 to 1 of a cycle); height is a vertex's height from 0 at the bottom to 1 at the
// top.
Vec3 Moved(VertexAnimation::Motion motion, float amplitude, float phase, Vec3 p, float height) {
    const float wave = std::sin(TWO_PI * phase);
    switch (motion) {
    case VertexAnimation::Motion::Sway:
        // Squaring the height bends the shape instead of shearing it: with amplitude 0.3 at the
        // wave's peak, the top moves 0.3 but the middle only 0.075.
        return p + Vec3{amplitude * height * height * wave, 0.0f, 0.0f};
    case VertexAnimation::Motion::Pulse:
        return p * (1.0f + amplitude * wave);
    case VertexAnimation::Motion::Twist:
        // The factor turns radians into the degrees AngleAxis is given.
        return Quat::AngleAxis(amplitude * height * wave * 57.29578f, Vec3::Up()) * p;
    }
    return p;
}

} // namespace

void VertexAnimation::Validate(FieldIssues& issues) {
    // Building the mesh is the test for a known name.
    if (!PrimitiveMeshes::Build(shape)) {
        issues.push_back({"shape", "unknown shape \"" + shape + "\""});
    }
    RequireWithin(frameCount, 2, 1024, 16, "frameCount", issues);
    RequirePositive(duration, 1.0f, "duration", issues);
}

const VertexAnimation::Texture& VertexAnimation::Baked() const {
    if (baked_) {
        return texture_;
    }
    // Set before the work, so an empty result is remembered too and not tried again.
    baked_ = true;
    const std::optional<Mesh> rest = PrimitiveMeshes::Build(shape);
    if (!rest || rest->positions.empty() || frameCount < 1) {
        return texture_;
    }
    float bottom = rest->positions.front().y;
    float top = bottom;
    for (const Vec3 p : rest->positions) {
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    // A flat shape gets span 1, which avoids dividing by zero and leaves every height at 0.
    const float span = top > bottom ? top - bottom : 1.0f;
    texture_.width = rest->VertexCount();
    texture_.height = frameCount * 2;
    texture_.rgba.reserve(static_cast<std::size_t>(texture_.width) *
                          static_cast<std::size_t>(texture_.height) * 4);
    // A looping cycle never shows its last frame twice: frame f is at f / frameCount of it.
    const float steps = static_cast<float>(loop ? frameCount : std::max(frameCount - 1, 1));
    for (int f = 0; f < frameCount; ++f) {
        Mesh frame = *rest;
        for (Vec3& p : frame.positions) {
            p = Moved(motion, amplitude, static_cast<float>(f) / steps, p, (p.y - bottom) / span);
        }
        frame.RecalculateNormals();
        // Frame f fills rows 2f and 2f + 1, so frame 3 has its positions in row 6 and its normals
        // in row 7.
        for (const std::vector<Vec3>* row : {&frame.positions, &frame.normals}) {
            for (const Vec3 v : *row) {
                texture_.rgba.insert(texture_.rgba.end(), {v.x, v.y, v.z, 1.0f});
            }
        }
    }
    return texture_;
}

} // namespace Platform

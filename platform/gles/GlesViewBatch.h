// One frame's flat views (sprites, lines, trails, ropes, particles) gathered into one vertex list of
// see-through, camera-facing triangles and drawn in one call. Each vertex carries a sprite shape that the
// fragment shader cuts out of its quad (circle particles, round and diamond sprites).
#pragma once

#include <vector>

#include <GLES3/gl3.h>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/render/Mat4.h"
#include "platform/render/PoseInterpolation.h"

namespace Platform {

class Camera;
class ParticleEffect;
class SceneManager;

class GlesViewBatch {
public:
    explicit GlesViewBatch(GLuint program);
    ~GlesViewBatch();
    GlesViewBatch(const GlesViewBatch&) = delete;
    GlesViewBatch& operator=(const GlesViewBatch&) = delete;

    // Gathers every active view of the scenes as seen from the eye; sprites, lines and ropes move with
    // their objects' drawn poses when poses is given.
    void Gather(const SceneManager& scenes, const DrawnPose& eye, const PoseInterpolation* poses);
    void Draw(const Mat4& viewProjection);
    int VertexCount() const { return static_cast<int>(vertices_.size() / FLOATS_PER_VERTEX); }

private:
    static constexpr int FLOATS_PER_VERTEX = 10;

    void Vertex(Vec3 p, Color c, Vec2 uv, float shape);
    // Two triangles a-b-c, a-c-d.
    void Quad(const Vec3 (&corners)[4], const Color (&colors)[4], const Vec2 (&uvs)[4], float shape);
    // A ribbon along points, turned to face the eye, with a width and colour per point.
    void Ribbon(const std::vector<Vec3>& points, const std::vector<float>& widths,
                const std::vector<Color>& colors);
    void GatherParticles(const ParticleEffect& effect);

    GLuint program_;
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    Vec3 eye_;
    Vec3 right_;
    Vec3 up_;
    std::vector<float> vertices_;
    // Vertices from here on are additive particles.
    int additiveFrom_ = 0;
};

} // namespace Platform

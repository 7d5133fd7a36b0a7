/*
 * Turns views into ten-float vertices on the CPU and streams them to one vertex buffer. Gather
 * clears the list, stores the eye's position and axes, then walks sprites, lines, ropes and
 * trails, and after them the particles in two passes; each kind ends in Quad and Vertex. The start
 * of the second pass is remembered, and Draw splits the list there to change the blend function.
 * Draw therefore shows what the last Gather left behind.
 */
#include "platform/gles/GlesViewBatch.h"

#include "platform/render/LineView.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RopeView.h"
#include "platform/render/SpriteGeometry.h"
#include "platform/render/SpriteView.h"
#include "platform/render/TrailView.h"
#include "platform/scene/SceneManager.h"

namespace Platform {

namespace {

// These go into the same vertex attribute as the number ShapeCode takes from a sprite's shape, so
// both have to follow one numbering.
constexpr float SHAPE_SQUARE = 0.0f;
constexpr float SHAPE_CIRCLE = 1.0f;

float ShapeCode(const Sprite* sprite) {
    return sprite == nullptr ? SHAPE_SQUARE : static_cast<float>(static_cast<int>(sprite->shape));
}

// Channels multiply, so an alpha of 0.5 under a tint alpha of 0.5 gives 0.25; without a sprite the
// colour stays as it is.
Color Tint(Color a, const Sprite* sprite) {
    if (sprite == nullptr) {
        return a;
    }
    const Color t = sprite->tint;
    return {a.r * t.r, a.g * t.g, a.b * t.b, a.a * t.a};
}

} // namespace

GlesViewBatch::GlesViewBatch(GLuint program) : program_(program) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = FLOATS_PER_VERTEX * sizeof(float);
    // Floats of position, colour, texture coordinates and shape, for attribute locations 0 to 3.
    // They add up to FLOATS_PER_VERTEX and start at floats 0, 3, 7 and 9, the order in which
    // Vertex appends them.
    const int sizes[] = {3, 4, 2, 1};
    std::size_t offset = 0;
    for (GLuint i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(i);
        // The vertex array records the buffer bound at this call, so vbo_ has to be bound before
        // the loop.
        glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        offset += static_cast<std::size_t>(sizes[i]) * sizeof(float);
    }
    glBindVertexArray(0);
}

GlesViewBatch::~GlesViewBatch() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
}

void GlesViewBatch::Vertex(Vec3 p, Color c, Vec2 uv, float shape) {
    vertices_.insert(vertices_.end(), {p.x, p.y, p.z, c.r, c.g, c.b, c.a, uv.x, uv.y, shape});
}

void GlesViewBatch::Quad(const Vec3 (&corners)[4], const Color (&colors)[4], const Vec2 (&uvs)[4],
                         float shape) {
    // Drawing uses no index buffer, so corners 0 and 2 are stored twice and a quad takes 6
    // vertices, or 60 floats.
    for (int i : {0, 1, 2, 0, 2, 3}) {
        Vertex(corners[i], colors[i], uvs[i], shape);
    }
}

void GlesViewBatch::Ribbon(const std::vector<Vec3>& points, const std::vector<float>& widths,
                           const std::vector<Color>& colors) {
    // widths and colors are read with the same index as points and need as many entries.
    const std::size_t n = points.size();
    if (n < 2) {
        return;
    }
    std::vector<Vec3> left(n);
    std::vector<Vec3> right(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The direction spans both neighbours, or one at an end: with three points, point 0 uses
        // p1 - p0, point 1 uses p2 - p0 and point 2 uses p2 - p1. Each point gets a single left
        // and right edge, so adjoining segments meet without a gap.
        const Vec3 along = points[i + 1 < n ? i + 1 : i] - points[i > 0 ? i - 1 : i];
        Vec3 side = Vec3::Cross(along, eye_ - points[i]).Normalized();
        // Coinciding neighbours, or a ribbon running straight at the eye, leave no sideways
        // direction; the eye's right axis stands in so that the ribbon keeps its width.
        if (side.SqrMagnitude() == 0.0f) {
            side = right_;
        }
        left[i] = points[i] - side * (widths[i] * 0.5f);
        right[i] = points[i] + side * (widths[i] * 0.5f);
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const Vec3 corners[4]{left[i], right[i], right[i + 1], left[i + 1]};
        const Color c[4]{colors[i], colors[i], colors[i + 1], colors[i + 1]};
        const Vec2 uv[4]{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        Quad(corners, c, uv, SHAPE_SQUARE);
    }
}

void GlesViewBatch::Gather(const SceneManager& scenes, const DrawnPose& eye, const PoseInterpolation* poses) {
    vertices_.clear();
    eye_ = eye.position;
    right_ = eye.rotation * Vec3::Right();
    up_ = eye.rotation * Vec3::Up();
    // Points of a view that move with its object.
    const auto drawn = [poses](const Behaviour& view, std::vector<Vec3> points) {
        for (Vec3& p : points) {
            p = DrawnPointOf(poses, view.GetSceneObject(), p);
        }
        return points;
    };

    scenes.ForEachEnabled<SpriteView>([this, poses](const SpriteView& sprite) {
        const std::optional<SpriteQuad> q = SpriteGeometry::QuadOf(sprite);
        if (!q.has_value()) {
            return;
        }
        const Color c = Tint(sprite.color, sprite.sprite.Get());
        const SceneObject& o = sprite.GetSceneObject();
        const Vec3 corners[4]{DrawnPointOf(poses, o, q->corners[0]), DrawnPointOf(poses, o, q->corners[1]),
                              DrawnPointOf(poses, o, q->corners[2]), DrawnPointOf(poses, o, q->corners[3])};
        const Color colors[4]{c, c, c, c};
        const Vec2 uvs[4]{q->uvs[0], q->uvs[1], q->uvs[2], q->uvs[3]};
        Quad(corners, colors, uvs, ShapeCode(sprite.sprite.Get()));
    });
    scenes.ForEachEnabled<LineView>([&](const LineView& line) {
        const std::vector<Vec3> points = drawn(line, line.WorldPositions());
        Ribbon(points, std::vector<float>(points.size(), line.width),
               std::vector<Color>(points.size(), line.color));
    });
    scenes.ForEachEnabled<RopeView>([&](const RopeView& rope) {
        const std::vector<Vec3> points = drawn(rope, rope.Points());
        Ribbon(points, std::vector<float>(points.size(), rope.width),
               std::vector<Color>(points.size(), rope.color));
    });
    // Trail points are used as stored and do not follow the object's drawn pose.
    scenes.ForEachEnabled<TrailView>([this](const TrailView& trail) {
        std::vector<Vec3> points;
        std::vector<float> widths;
        std::vector<Color> colors;
        for (const TrailView::Point& p : trail.Points()) {
            // t is 0 at age 0 and 1 at age time: with width 0.4 and endWidth 0, a point at half
            // its time is 0.2 wide. A time of zero or less gives every point the end values
            // instead of dividing by zero.
            const float t = trail.time > 0.0f ? p.age / trail.time : 1.0f;
            points.push_back(p.position);
            widths.push_back(trail.width + (trail.endWidth - trail.width) * t);
            colors.push_back(trail.gradient.Evaluate(t));
        }
        Ribbon(points, widths, colors);
    });
    // Blended particles first, additive ones after them, drawn with their own blend function.
    for (const bool additive : {false, true}) {
        if (additive) {
            // Set even when no additive particle follows; it then equals the final vertex count
            // and Draw skips its second call.
            additiveFrom_ = VertexCount();
        }
        scenes.ForEachEnabled<ParticleEffect>([this, additive](const ParticleEffect& effect) {
            if (effect.additive == additive) {
                GatherParticles(effect);
            }
        });
    }
}

void GlesViewBatch::GatherParticles(const ParticleEffect& effect) {
    const bool local = effect.simulationSpace == ParticleEffect::SimulationSpace::Local;
    const SceneObject& o = effect.GetSceneObject();
    for (const ParticleEffect::Particle& p : effect.Particles()) {
        // Local particles are placed by the object's own transform, not by the interpolated poses.
        const Vec3 centre = local ? o.TransformPoint(p.position) : p.position;
        const Vec3 r = right_ * (p.size * 0.5f);
        const Vec3 u = up_ * (p.size * 0.5f);
        // Size is the full edge length, so size 2 puts each corner 1 unit along both eye axes from
        // the centre.
        const Vec3 corners[4]{centre - r - u, centre + r - u, centre + r + u, centre - r + u};
        const Color colors[4]{p.color, p.color, p.color, p.color};
        const Vec2 uvs[4]{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        Quad(corners, colors, uvs, SHAPE_CIRCLE);
    }
}

void GlesViewBatch::Draw(const Mat4& viewProjection) {
    if (vertices_.empty()) {
        return;
    }
    glUseProgram(program_);
    glUniformMatrix4fv(glGetUniformLocation(program_, "uViewProjection"), 1, GL_FALSE,
                       viewProjection.m.data());
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The store is replaced on each draw, so it fits however many vertices were gathered.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, additiveFrom_);
    if (additiveFrom_ < VertexCount()) {
        // Adding onto the destination makes overlaps brighter, whatever their order. The usual
        // alpha function is put back afterwards because the first draw call does not set it and
        // relies on finding it; blending itself has to be enabled by the caller.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glDrawArrays(GL_TRIANGLES, additiveFrom_, VertexCount() - additiveFrom_);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    glBindVertexArray(0);
}

} // namespace Platform

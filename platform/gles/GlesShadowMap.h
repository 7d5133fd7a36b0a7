// The sun's shadow map: a depth texture rendered from the directional light over a square of the ground
// around where the main camera looks, sampled by the lit shader with hardware depth comparison.
#pragma once

#include <GLES3/gl3.h>

#include "platform/gles/GlesProgram.h"
#include "platform/math/Vec3.h"
#include "platform/render/Mat4.h"

namespace Platform {

class Log;

class GlesShadowMap {
public:
    explicit GlesShadowMap(Log* log);
    ~GlesShadowMap();
    GlesShadowMap(const GlesShadowMap&) = delete;
    GlesShadowMap& operator=(const GlesShadowMap&) = delete;

    bool IsValid() const { return framebuffer_ != 0 && depth_.IsValid(); }
    // Binds the depth target and program for drawing casters seen from a sun shining along lightDirection
    // onto the ground around focus.
    void Begin(Vec3 lightDirection, Vec3 focus);
    // Draws one caster with its world matrix (the mesh's vertex array must be bound).
    void DrawCaster(const Mat4& model, GLsizei indexCount);
    // Restores the window's framebuffer and viewport.
    void End(int screenWidth, int screenHeight);
    // World to shadow-texture coordinates (x, y in [0, 1], z the depth to compare).
    const Mat4& ShadowMatrix() const { return shadowMatrix_; }
    GLuint Texture() const { return texture_; }

private:
    GlesProgram depth_;
    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
    Mat4 lightViewProjection_;
    Mat4 shadowMatrix_;
};

} // namespace Platform

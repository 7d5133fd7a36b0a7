/*
 * Fills a depth texture with the scene's depth as a directional light sees it. The constructor
 * makes the texture and a depth-only framebuffer; if that is incomplete, framebuffer_ goes back to
 * 0, which IsValid reports. For an update, Begin computes the matrices and binds target and
 * program, DrawCaster runs per mesh on the state Begin left bound, and End returns to the window.
 * Check IsValid first: with framebuffer_ at 0, Begin would clear the window's depth instead.
 */
#include "platform/gles/GlesShadowMap.h"

#include "platform/log/Log.h"
#include "platform/math/Quat.h"

namespace Platform {

namespace {

constexpr GLsizei SIZE = 2048;
// Half the side of the shadowed square of ground, and how far back the sun's eye sits (world units).
constexpr float HALF_EXTENT = 22.0f;
constexpr float EYE_DISTANCE = 60.0f;

constexpr const char* DEPTH_VERTEX = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() {
    gl_Position = uLightViewProjection * (uModel * vec4(aPosition, 1.0));
}
)";

constexpr const char* DEPTH_FRAGMENT = R"(#version 300 es
precision mediump float;
void main() {}
)";

} // namespace

GlesShadowMap::GlesShadowMap(Log* log) : depth_("shadow depth", DEPTH_VERTEX, DEPTH_FRAGMENT, log) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, SIZE, SIZE, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With comparison on, a lookup returns whether the reference depth is at most the stored one,
    // not the depth itself, and linear filtering blends neighbouring results.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        if (log != nullptr) {
            log->Warning("renderer: no shadow map on this GPU; drawing without shadows");
        }
        // The texture is kept until the destructor, which may then delete framebuffer 0 because GL
        // ignores that name.
        glDeleteFramebuffers(1, &framebuffer_);
        framebuffer_ = 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

GlesShadowMap::~GlesShadowMap() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

void GlesShadowMap::Begin(Vec3 lightDirection, Vec3 focus) {
    const Quat facing = Quat::LookRotation(lightDirection, Vec3::Forward());
    // lightDirection must have length 1 for the eye to sit EYE_DISTANCE back: direction (0, -1, 0)
    // and focus (0, 0, 0) put it at (0, 60, 0). The far plane at 120 leaves focus about midway in
    // the depth range.
    const Mat4 view = Mat4::View(focus - lightDirection * EYE_DISTANCE, facing);
    const Mat4 projection =
        Mat4::Orthographic(-HALF_EXTENT, HALF_EXTENT, -HALF_EXTENT, HALF_EXTENT, 0.1f, EYE_DISTANCE * 2.0f);
    lightViewProjection_ = projection * view;
    // Clip space [-1, 1] to texture space [0, 1].
    const Mat4 toTexture = Mat4::Translation({0.5f, 0.5f, 0.5f}) * Mat4::Scale({0.5f, 0.5f, 0.5f});
    // For example -1 becomes -1 * 0.5 + 0.5 = 0. The orthographic projection keeps w at 1, so no
    // divide is needed.
    shadowMatrix_ = toTexture * lightViewProjection_;

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, SIZE, SIZE);
    // glClear leaves depth untouched while depth writes are off, as GlesSilhouettePass::Draw
    // leaves them.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // Back faces only: the lit side of a caster never shadows itself.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    glUseProgram(depth_.Id());
    glUniformMatrix4fv(depth_.Uniform("uLightViewProjection"), 1, GL_FALSE, lightViewProjection_.m.data());
}

void GlesShadowMap::DrawCaster(const Mat4& model, GLsizei indexCount) {
    glUniformMatrix4fv(depth_.Uniform("uModel"), 1, GL_FALSE, model.m.data());
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
}

void GlesShadowMap::End(int screenWidth, int screenHeight) {
    glCullFace(GL_BACK);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenWidth, screenHeight);
}

} // namespace Platform

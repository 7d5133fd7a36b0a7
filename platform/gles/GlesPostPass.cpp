/*
 * Keeps an off-screen target and turns its contents into the window's picture with one shader
 * draw. A frame asks IsNeeded first, then calls Begin, which builds or reuses the target and binds
 * it, and once the scene is drawn calls End, which samples both textures. End belongs after a
 * Begin that returned true, because it takes its viewport and blur size from the width and height
 * stored there. A stored size of 0 means there is no target, so the next Begin builds one.
 */
#include "platform/gles/GlesPostPass.h"

#include "platform/log/Log.h"
#include "platform/render/Camera.h"

namespace Platform {

namespace {

// Blur radius at full defocus, in pixels of a 1080-pixel-wide frame (scaled with the frame's width).
constexpr float MAX_BLUR_PIXELS = 9.0f;
constexpr float REFERENCE_WIDTH = 1080.0f;

// A triangle that covers the screen, made from the vertex index alone.
constexpr const char* POST_VERTEX = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// ViewDepth undoes the perspective projection: a stored depth of 0 gives uNear and 1 gives uFar.
// Defocus scales both the tap offsets and the mix: with focus 10 and range 5, a pixel at depth
// 12.5 has defocus 0.5, so it samples at half the radius and blends half of the blur in. The
// divisor 13 counts the centre sample plus the 12 taps.
constexpr const char* POST_FRAGMENT = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D uColor;
uniform sampler2D uDepth;
uniform vec4 uFilter;
uniform float uDof;
uniform float uFocus;
uniform float uRange;
uniform float uNear;
uniform float uFar;
uniform vec2 uBlurStep;
out vec4 fragColor;
const vec2 TAPS[12] = vec2[12](vec2(1.0, 0.0), vec2(0.5, 0.866), vec2(-0.5, 0.866), vec2(-1.0, 0.0),
    vec2(-0.5, -0.866), vec2(0.5, -0.866), vec2(0.5, 0.0), vec2(0.25, 0.433), vec2(-0.25, 0.433),
    vec2(-0.5, 0.0), vec2(-0.25, -0.433), vec2(0.25, -0.433));
float ViewDepth(vec2 uv) {
    float z = texture(uDepth, uv).r * 2.0 - 1.0;
    return 2.0 * uNear * uFar / (uFar + uNear - z * (uFar - uNear));
}
void main() {
    vec3 sharp = texture(uColor, vUv).rgb;
    vec3 colour = sharp;
    if (uDof > 0.5) {
        float defocus = clamp(abs(ViewDepth(vUv) - uFocus) / max(uRange, 0.001), 0.0, 1.0);
        vec3 blurred = sharp;
        for (int i = 0; i < 12; ++i) {
            blurred += texture(uColor, vUv + TAPS[i] * uBlurStep * defocus).rgb;
        }
        colour = mix(sharp, blurred / 13.0, defocus);
    }
    fragColor = vec4(colour * uFilter.rgb, 1.0);
}
)";

bool IsWhite(Color c) {
    return c.r >= 1.0f && c.g >= 1.0f && c.b >= 1.0f;
}

} // namespace

// The vertex array stays empty, since the shader makes its positions from gl_VertexID; a separate
// one keeps other code's attribute setup out of the draw.
GlesPostPass::GlesPostPass(Log* log) : program_("post", POST_VERTEX, POST_FRAGMENT, log), log_(log) {
    glGenVertexArrays(1, &vao_);
}

GlesPostPass::~GlesPostPass() {
    Release();
    glDeleteVertexArrays(1, &vao_);
}

bool GlesPostPass::IsNeeded(const PostProfileSettings& profile) {
    const ColorGrading* grading = profile.Find<ColorGrading>();
    const DepthOfField* dof = profile.Find<DepthOfField>();
    return (grading != nullptr && grading->enabled && !IsWhite(grading->colorFilter)) ||
           (dof != nullptr && dof->enabled);
}

// GL ignores deletes of name 0, so this may run before the first Begin or twice in a row.
void GlesPostPass::Release() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &color_);
    glDeleteTextures(1, &depth_);
    framebuffer_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

bool GlesPostPass::Begin(int width, int height) {
    if (!program_.IsValid() || width <= 0 || height <= 0) {
        return false;
    }
    // A target of the same size is reused with the last frame's contents still in it, so the
    // caller has to clear it.
    if (width != width_ || height != height_) {
        Release();
        glGenTextures(1, &color_);
        glBindTexture(GL_TEXTURE_2D, color_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Blur taps near the border reach outside the picture; clamping repeats the edge pixel
        // instead of bringing in the opposite side.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenTextures(1, &depth_);
        glBindTexture(GL_TEXTURE_2D, depth_);
        // Depth and the stencil the silhouette pass marks; sampling reads the depth.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, width, height, 0, GL_DEPTH_STENCIL,
                     GL_UNSIGNED_INT_24_8, nullptr);
        // ES 3 does not filter depth textures read as plain values; with linear filtering the
        // texture would count as incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
        glBindTexture(GL_TEXTURE_2D, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            if (log_ != nullptr) {
                log_->Warning("renderer: no off-screen target on this GPU; drawing without post-processing");
            }
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            Release();
            return false;
        }
        // Stored after the completeness check, so that a failed target is not taken for a usable
        // one by the next call.
        width_ = width;
        height_ = height;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width, height);
    return true;
}

void GlesPostPass::End(const PostProfileSettings& profile, const Camera& camera) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    // The triangle's corners (-1,-1), (3,-1), (-1,3) run counter-clockwise, which is a back face
    // under the renderer's clockwise front faces, so culling left on would drop it.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(program_.Id());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glUniform1i(program_.Uniform("uColor"), 0);
    glUniform1i(program_.Uniform("uDepth"), 1);
    const ColorGrading* grading = profile.Find<ColorGrading>();
    // White leaves the colours unchanged when depth of field alone brought the pass in.
    const Color filter = grading != nullptr && grading->enabled ? grading->colorFilter : Color::White();
    glUniform4f(program_.Uniform("uFilter"), filter.r, filter.g, filter.b, 1.0f);
    const DepthOfField* dof = profile.Find<DepthOfField>();
    const bool blur = dof != nullptr && dof->enabled;
    glUniform1f(program_.Uniform("uDof"), blur ? 1.0f : 0.0f);
    glUniform1f(program_.Uniform("uFocus"), blur ? dof->focusDistance : 0.0f);
    glUniform1f(program_.Uniform("uRange"), blur ? dof->focusRange : 1.0f);
    glUniform1f(program_.Uniform("uNear"), camera.nearClipPlane);
    glUniform1f(program_.Uniform("uFar"), camera.farClipPlane);
    // The radius follows the width: a 720 by 1280 frame gets 6 pixels. Dividing by each side's own
    // length turns that into texture coordinates, about 0.0083 by 0.0047, and keeps the disc round
    // on screen.
    const float pixels = MAX_BLUR_PIXELS * static_cast<float>(width_) / REFERENCE_WIDTH;
    glUniform2f(program_.Uniform("uBlurStep"), pixels / static_cast<float>(width_),
                pixels / static_cast<float>(height_));
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // Unit 1 is still active here, so it is cleared first, then unit 0. Neither texture then stays
    // bound for sampling while the next frame draws into it, and unit 0 is left active.
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

} // namespace Platform

// The full-screen post-processing pass. While a volume asks for an effect the scene is drawn into an
// off-screen colour and depth-stencil target, then copied to the window through one shader that multiplies by
// the colour filter and, with depth of field on, mixes in a blurred copy by how far each pixel's depth lies
// from the focus distance (a cheap stand-in for a real lens blur: one 12-tap disc, no bokeh). Bloom and
// ambient occlusion are switches the pass does not draw yet.
#pragma once

#include <GLES3/gl3.h>

#include "platform/gles/GlesProgram.h"
#include "platform/render/PostProfile.h"

namespace Platform {

class Camera;
class Log;

class GlesPostPass {
public:
    explicit GlesPostPass(Log* log);
    ~GlesPostPass();
    GlesPostPass(const GlesPostPass&) = delete;
    GlesPostPass& operator=(const GlesPostPass&) = delete;

    // Whether profile asks for any work the pass does (a filter other than white, or depth of field on).
    static bool IsNeeded(const PostProfileSettings& profile);

    // Binds the off-screen target of the given size (made or resized here); false when there is none, and
    // the scene is then drawn straight to the window.
    bool Begin(int width, int height);
    // Draws the off-screen frame to the window through the profile's effects, as seen by camera.
    void End(const PostProfileSettings& profile, const Camera& camera);

private:
    void Release();

    GlesProgram program_;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    GLuint vao_ = 0;
    int width_ = 0;
    int height_ = 0;
    Log* log_;
};

} // namespace Platform

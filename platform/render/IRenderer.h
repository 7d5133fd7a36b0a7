// What the frame loop draws through: the loaded scenes as the main camera sees them, then the UI canvases.
// The window build has an OpenGL ES implementation; headless runs have none.
#pragma once

#include <vector>

namespace Platform {

class SceneManager;

class IRenderer {
public:
    virtual ~IRenderer() = default;
    // Draws one frame into the window's back buffer (presenting is the window's job).
    virtual void RenderFrame(const SceneManager& scenes) = 0;
    // The last frame drawn in physical pixels, as rows of RGBA bytes from the top row down; empty when it
    // cannot be read.
    virtual std::vector<unsigned char> ReadPixels(int& width, int& height) = 0;
};

} // namespace Platform

// GPU copies of baked vertex animations: one float texture per animation, uploaded on first use.
#pragma once

#include <map>

#include <GLES3/gl3.h>

namespace Platform {

class VertexAnimation;

class GlesVertexAnimations {
public:
    GlesVertexAnimations() = default;
    ~GlesVertexAnimations();
    GlesVertexAnimations(const GlesVertexAnimations&) = delete;
    GlesVertexAnimations& operator=(const GlesVertexAnimations&) = delete;

    // The animation's texture for a mesh of vertexCount vertices; 0 when it was baked for another count
    // (another shape) or has nothing baked.
    GLuint TextureFor(const VertexAnimation& animation, int vertexCount);

private:
    struct Uploaded {
        GLuint texture = 0;
        int width = 0;
    };
    std::map<const VertexAnimation*, Uploaded> textures_;
};

} // namespace Platform

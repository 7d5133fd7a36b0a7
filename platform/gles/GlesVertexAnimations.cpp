/*
 * Caches one texture per animation, keyed by the animation's address; the destructor deletes those
 * that were made, so it needs the same GL context current.
 */
#include "platform/gles/GlesVertexAnimations.h"

#include "platform/render/VertexAnimation.h"

namespace Platform {

GlesVertexAnimations::~GlesVertexAnimations() {
    for (auto& [animation, uploaded] : textures_) {
        if (uploaded.texture != 0) {
            glDeleteTextures(1, &uploaded.texture);
        }
    }
}

GLuint GlesVertexAnimations::TextureFor(const VertexAnimation& animation, int vertexCount) {
    const auto found = textures_.find(&animation);
    if (found != textures_.end()) {
        return found->second.width == vertexCount ? found->second.texture : 0;
    }
    // The entry is made before the baked data is checked, so an empty animation keeps texture 0
    // and later calls return from the lookup above without asking for the bake again.
    Uploaded& uploaded = textures_[&animation];
    const VertexAnimation::Texture& baked = animation.Baked();
    if (baked.width == 0 || baked.height == 0) {
        return 0;
    }
    glGenTextures(1, &uploaded.texture);
    glBindTexture(GL_TEXTURE_2D, uploaded.texture);
    // Float textures are read texel by texel (texelFetch): no filtering, so the texture is complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, baked.width, baked.height, 0, GL_RGBA, GL_FLOAT,
                 baked.rgba.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    uploaded.width = baked.width;
    // The upload is kept on a mismatch: a texture 24 texels wide gives 0 to a mesh of 30 vertices,
    // yet still serves one of 24.
    return uploaded.width == vertexCount ? uploaded.texture : 0;
}

} // namespace Platform

#include "platform/render/MeshRenderer.h"

namespace Platform {

Color MeshRenderer::EffectiveColor(std::string_view name) const {
    Color c;
    if (block_.TryGetColor(name, c)) {
        return c;
    }
    return material_.GetColor(name);
}

float MeshRenderer::EffectiveFloat(std::string_view name) const {
    float f = 0.0f;
    if (block_.TryGetFloat(name, f)) {
        return f;
    }
    return material_.GetFloat(name);
}

} // namespace Platform

#include "platform/render/MeshRenderer.h"

namespace Platform {

Color MeshRenderer::EffectiveColor(std::string_view name) const {
    Color c;
    if (block_.TryGetColor(name, c)) {
        return c;
    }
    return material_.GetColor(name);
}

} // namespace Platform

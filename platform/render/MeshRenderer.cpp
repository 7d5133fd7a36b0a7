/*
 * Clamps the occluded tint and resolves draw values from the property block first, then from the
 * material.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/reflect/FieldChecks.h"

namespace Platform {

void MeshRenderer::Validate(FieldIssues& issues) {
    // The pointers let the loop clamp the members in place; the reported indices 0 to 3 follow
    // this r, g, b, a order.
    float* channels[] = {&occludedColor.r, &occludedColor.g, &occludedColor.b, &occludedColor.a};
    for (std::size_t i = 0; i < 4; ++i) {
        ClampWithin(*channels[i], 0.0f, 1.0f, IndexedPath("occludedColor", i), issues);
    }
}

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

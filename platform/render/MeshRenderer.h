// Draws the mesh of the mesh filter on its object with its own material instance (colour changes affect
// this renderer only) and an optional property block on top. A renderer marked to show through occluders
// (the hero's model) is drawn once more where other surfaces cover it, as a flat tint.
#pragma once

#include "platform/reflect/FieldIssue.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/scene/Behaviour.h"

namespace Platform {

class MeshRenderer final : public Behaviour {
    PLATFORM_BEHAVIOUR(MeshRenderer)

public:
    bool castShadows = true;
    // Whether the parts of the mesh that other surfaces cover show through them, in occludedColor.
    bool showThroughOccluders = false;
    // The covered parts' tint: colour and opacity.
    Color occludedColor{0.3f, 0.55f, 1.0f, 0.55f};

    template <class V> void Visit(V& v) {
        v("material", material_);
        v("castShadows", castShadows);
        v("showThroughOccluders", showThroughOccluders);
        v("occludedColor", occludedColor);
    }
    // Reports channels of occludedColor outside 0..1 and clamps them.
    void Validate(FieldIssues& issues);

    // The renderer's own material.
    Material& GetMaterial() { return material_; }
    const Material& GetMaterial() const { return material_; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    // The colour to draw for name: the block's override, else the material's.
    Color EffectiveColor(std::string_view name) const;
    // The same for a float property.
    float EffectiveFloat(std::string_view name) const;

private:
    Material material_;
    MaterialPropertyBlock block_;
};

} // namespace Platform

// Draws the mesh of the mesh filter on its object with its own material instance (colour changes affect
// this renderer only) and an optional property block on top.
#pragma once

#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/scene/Behaviour.h"

namespace Platform {

class MeshRenderer final : public Behaviour {
    PLATFORM_BEHAVIOUR(MeshRenderer)

public:
    bool castShadows = true;

    template <class V> void Visit(V& v) {
        v("material", material_);
        v("castShadows", castShadows);
    }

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

// A renderer's material: named colour and float properties. The lit shader reads "_Color" (base colour,
// its alpha makes the surface see-through) and "_EmissionColor" (added light, may exceed 1); other names
// are kept for the game to read back. A material with a vertex animation is drawn by the vertex-animation
// shader, which also reads "_DT" (the moment the animation plays from). Each renderer owns its own
// instance.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/reflect/AssetRef.h"
#include "platform/render/VertexAnimation.h"

namespace Platform {

class Material {
public:
    struct ColorProperty {
        std::string name;
        Color value;

        template <class V> void Visit(V& v) {
            v("name", name);
            v("value", value);
        }
    };
    struct FloatProperty {
        std::string name;
        float value = 0.0f;

        template <class V> void Visit(V& v) {
            v("name", name);
            v("value", value);
        }
    };

    // With "_Color" white and "_EmissionColor" black.
    Material();

    // Whether lighting applies; an unlit surface shows its colour as it is.
    bool lit = true;
    std::vector<ColorProperty> colors;
    std::vector<FloatProperty> floats;
    // The baked animation the shape plays, or none.
    AssetRef<VertexAnimation> vertexAnimation;

    template <class V> void Visit(V& v) {
        v("lit", lit);
        v("colors", colors);
        v("floats", floats);
        v("vertexAnimation", vertexAnimation);
    }

    bool HasColor(std::string_view name) const;
    // The colour stored under name; black when there is none.
    Color GetColor(std::string_view name) const;
    // Sets the colour, adding the property when it is missing.
    void SetColor(std::string_view name, Color value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
};

} // namespace Platform

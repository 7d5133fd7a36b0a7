// The sun: light travelling along its object's forward axis, with a sky/ground ambient and an optional
// shadow. The renderer uses the first active one it finds.
#pragma once

#include "platform/math/Color.h"
#include "platform/reflect/FieldChecks.h"
#include "platform/scene/Behaviour.h"

namespace Platform {

class DirectionalLight final : public Behaviour {
    PLATFORM_BEHAVIOUR(DirectionalLight)

public:
    Color color{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 1.0f;
    // Ambient seen by surfaces facing up and facing down.
    Color ambientSkyColor{0.55f, 0.62f, 0.72f, 1.0f};
    Color ambientGroundColor{0.32f, 0.30f, 0.26f, 1.0f};
    bool shadows = true;
    // 0: shadows invisible, 1: shadowed surfaces get ambient light only.
    float shadowStrength = 0.65f;

    template <class V> void Visit(V& v) {
        v("color", color);
        v("intensity", intensity);
        v("ambientSkyColor", ambientSkyColor);
        v("ambientGroundColor", ambientGroundColor);
        v("shadows", shadows);
        v("shadowStrength", shadowStrength);
    }
    // Reports a negative intensity and a shadow strength outside 0..1.
    void Validate(FieldIssues& issues) {
        RequireNotNegative(intensity, 1.0f, "intensity", issues);
        ClampWithin(shadowStrength, 0.0f, 1.0f, "shadowStrength", issues);
    }
};

} // namespace Platform

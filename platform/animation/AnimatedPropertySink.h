// Where animation clips write the properties that live outside the scene graph: named colour properties
// of a renderer's own material ("_Color", "_EmissionColor") and named float properties of views and UI
// elements (a canvas group's "alpha"). The render and UI layers implement it and hand it to the
// AnimationWorld; without one, those tracks are evaluated and go nowhere.
#pragma once

#include <string_view>

#include "platform/math/Color.h"

namespace Platform {

class SceneObject;

class AnimatedPropertySink {
public:
    virtual ~AnimatedPropertySink() = default;

    // Sets colour property `property` of the renderer on target; a target without one ignores it.
    virtual void SetColor(SceneObject& target, std::string_view property, Color value) = 0;
    // Sets float property `property` of the view or UI element on target; one without it ignores it.
    virtual void SetFloat(SceneObject& target, std::string_view property, float value) = 0;

protected:
    AnimatedPropertySink() = default;
    AnimatedPropertySink(const AnimatedPropertySink&) = default;
    AnimatedPropertySink& operator=(const AnimatedPropertySink&) = default;
};

} // namespace Platform

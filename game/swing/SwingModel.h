// The swung object's scene behaviour: it carries the trail that the swing switches and recolours.
#pragma once

#include "platform/math/ColorGradient.h"
#include "platform/reflect/Handle.h"
#include "platform/render/TrailView.h"
#include "platform/scene/Behaviour.h"

namespace Tavrilo {

class SwingModel final : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(SwingModel)

public:
    Platform::Handle<Platform::TrailView> trailRenderer;

    template <class V> void Visit(V& v) { v("trailRenderer", trailRenderer); }

    void EnableTrailEmitting();
    void DisableTrailEmitting();
    // Trail lifetime time seconds, colour gradient color, the trail's object at local (0, 0, offset).
    void SetTrailAppearance(float time, const Platform::ColorGradient& color, float offset);
};

} // namespace Tavrilo

// StaticDotPole_ConvesionComponent: the conversion widgets of a converter's label (the rate, the progress
// gauge and the input and output counts). Authored in content; the converter fills them.
#pragma once

#include <string_view>

#include "framework/ecs/IComponent.h"
#include "platform/animation/AnimationController.h"
#include "platform/reflect/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace Tavrilo {

class StaticDotPole_ConvesionComponent final : public Kelbrin::ComponentOf<StaticDotPole_ConvesionComponent> {
    KELBRIN_COMPONENT(StaticDotPole_ConvesionComponent)

public:
    // The input count's animation-controller boolean that makes it beat.
    static constexpr std::string_view Parameter_Beat = "boo_beat";

    // Properties
    Platform::Handle<Platform::TextLabel> conversionRateText;
    // Used as a fill gauge.
    Platform::Handle<Platform::Image> fillImage;
    Platform::Handle<Platform::Image> fromIconImage;
    Platform::Handle<Platform::TextLabel> fromCountText;
    Platform::Handle<Platform::AnimationController> fromCountTextAnimator;
    Platform::Handle<Platform::Image> toIconImage;
    Platform::Handle<Platform::TextLabel> toCountText;

    template <class V> void Visit(V& v) {
        v("conversionRateText", conversionRateText);
        v("fillImage", fillImage);
        v("fromIconImage", fromIconImage);
        v("fromCountText", fromCountText);
        v("fromCountTextAnimator", fromCountTextAnimator);
        v("toIconImage", toIconImage);
        v("toCountText", toCountText);
    }

    void ResetRuntimeData() {}
};

} // namespace Tavrilo

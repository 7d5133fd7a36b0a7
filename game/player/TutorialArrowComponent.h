// TutorialArrowComponent: the holder of the tutorial arrow (one per game). Keep it on an always-active
// parent: the arrow switches its own object off.
#pragma once

#include "framework/ecs/IComponent.h"
#include "game/player/TutorialArrow.h"
#include "platform/reflect/Handle.h"

namespace Tavrilo {

class TutorialArrowComponent final : public Kelbrin::ComponentOf<TutorialArrowComponent> {
    KELBRIN_COMPONENT(TutorialArrowComponent)

public:
    // Properties
    Platform::Handle<TutorialArrow> arrow;

    template <class V> void Visit(V& v) { v("arrow", arrow); }

    // Nothing to reset.
    void ResetRuntimeData() {}
};

} // namespace Tavrilo

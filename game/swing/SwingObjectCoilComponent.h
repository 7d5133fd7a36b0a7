// SwingObjectCoilComponent: the rope wound around a held object, drawn as a pooled line through its rope
// points. Authored in content and reset when its entity is registered; the group below is the one its system
// iterates.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "platform/math/Vec3.h"
#include "platform/reflect/Handle.h"
#include "platform/render/LineView.h"

namespace Tavrilo {

class SwingObjectCoilComponent final : public Kelbrin::ComponentOf<SwingObjectCoilComponent> {
    KELBRIN_COMPONENT(SwingObjectCoilComponent)

public:
    // Properties
    // The line whose points, local to the coil's object, follow the rope points.
    Platform::Handle<Platform::LineView> line;

    template <class V> void Visit(V& v) { v("line", line); }

    // Sets every point of the line to the origin.
    void ResetRuntimeData() {
        if (Platform::LineView* view = line.Get()) {
            for (int i = 0; i < view->PositionCount(); ++i) {
                view->SetPosition(i, Platform::Vec3::Zero());
            }
        }
    }
};

class RopeCoilComponentGroup final
    : public Kelbrin::ComponentGroup<RopeCoilComponentGroup, SwingObjectCoilComponent> {
    KELBRIN_GROUP(RopeCoilComponentGroup)
};

} // namespace Tavrilo

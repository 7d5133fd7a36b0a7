// SplitAnimationComponent: debris that shows a dead entity falling apart into physics pieces, which then
// shrink away. Authored in content and reset when its entity is registered; the group below is the one its
// system iterates.
#pragma once

#include <memory>
#include <vector>

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "game/combat/DebrisPiece.h"
#include "game/combat/SplitAnimationState.h"
#include "platform/math/Curve.h"
#include "platform/reflect/FieldChecks.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/SceneObject.h"

namespace Tavrilo {

class SplitAnimationComponent final : public Kelbrin::ComponentOf<SplitAnimationComponent> {
    KELBRIN_COMPONENT(SplitAnimationComponent)

public:
    // A piece and its local placement when first recorded.
    using PartInitialData = DebrisPiece;

    // Properties
    // The pieces; each may carry a physics body and a collider.
    std::vector<Platform::Handle<Platform::SceneObject>> parts;
    // Seconds the pieces fall apart under physics.
    float splitAnimationDuration = 3.0f;
    // Seconds the pieces shrink.
    float shrinkAnimationDuration = 0.2f;
    // Scale factor of the pieces over the normalised shrink time: falls from 1 to 0.
    Platform::Curve shrinkScaleCurve = Platform::Curve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);

    // Runtime
    // The pieces' placements have been recorded (first registration only).
    bool isInitialized = false;
    // The running phase, or none.
    std::shared_ptr<SplitAnimationState> currentAnimationState;
    std::vector<PartInitialData> partsInitialData;

    template <class V> void Visit(V& v) {
        v("parts", parts);
        v("splitAnimationDuration", splitAnimationDuration);
        v("shrinkAnimationDuration", shrinkAnimationDuration);
        v("shrinkScaleCurve", shrinkScaleCurve);
    }
    // Reports a negative split time and a shrink time that is not above 0 (the shrink divides by it).
    void Validate(Platform::FieldIssues& issues) {
        Platform::RequireNotNegative(splitAnimationDuration, 3.0f, "splitAnimationDuration", issues);
        Platform::RequirePositive(shrinkAnimationDuration, 0.2f, "shrinkAnimationDuration", issues);
    }

    // No phase runs; the first call records every piece's local placement.
    void ResetRuntimeData() {
        currentAnimationState = nullptr;
        if (isInitialized) {
            return;
        }
        isInitialized = true;
        partsInitialData = RecordDebrisPieces(parts);
    }
};

class SplitAnimationComponentGroup final
    : public Kelbrin::ComponentGroup<SplitAnimationComponentGroup, SplitAnimationComponent> {
    KELBRIN_GROUP(SplitAnimationComponentGroup)
};

} // namespace Tavrilo

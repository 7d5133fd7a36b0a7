// SelfExploderComponent: debris of a broken grabbable whose pieces are blown outward and shrink to nothing.
// Authored in content and reset when its entity is registered; the group below is the one its system
// iterates.
#pragma once

#include <vector>

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "game/combat/DebrisPiece.h"
#include "platform/reflect/FieldChecks.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/SceneObject.h"

namespace Tavrilo {

class SelfExploderComponent final : public Kelbrin::ComponentOf<SelfExploderComponent> {
    KELBRIN_COMPONENT(SelfExploderComponent)

public:
    // A piece and its local placement when first recorded.
    using PartProperties = DebrisPiece;

    // Properties
    // The pieces; each may carry a physics body.
    std::vector<Platform::Handle<Platform::SceneObject>> partTranforms;
    // Strength of the outward push.
    float explosionForce = 512.0f;
    // Radius at which the push has fallen to nothing.
    float explosionRadius = 64.0f;
    // Seconds until the pieces have shrunk away.
    float explosionDuration = 3.0f;

    // Runtime
    // The pieces' placements have been recorded (first registration only).
    bool isInitialized = false;
    // Seconds since the explosion.
    float explosionTime = 0.0f;
    std::vector<PartProperties> parts;

    template <class V> void Visit(V& v) {
        v("partTranforms", partTranforms);
        v("explosionForce", explosionForce);
        v("explosionRadius", explosionRadius);
        v("explosionDuration", explosionDuration);
    }
    // Reports a negative force and a radius or duration that is not above 0 (both divide).
    void Validate(Platform::FieldIssues& issues) {
        Platform::RequireNotNegative(explosionForce, 512.0f, "explosionForce", issues);
        Platform::RequirePositive(explosionRadius, 64.0f, "explosionRadius", issues);
        Platform::RequirePositive(explosionDuration, 3.0f, "explosionDuration", issues);
    }

    // Back to the moment of the explosion; the first call records every piece's local placement.
    void ResetRuntimeData() {
        explosionTime = 0.0f;
        if (isInitialized) {
            return;
        }
        isInitialized = true;
        parts = RecordDebrisPieces(partTranforms);
    }
};

class SelfExploderComponentGroup final
    : public Kelbrin::ComponentGroup<SelfExploderComponentGroup, SelfExploderComponent> {
    KELBRIN_GROUP(SelfExploderComponentGroup)
};

} // namespace Tavrilo

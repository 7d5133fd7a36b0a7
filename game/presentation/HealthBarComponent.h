// HealthBarComponent: one pooled health bar over a damaged entity: the parent of its two fill sprites (its
// scale carries the show and hide animations), the fill whose local x shows the ratio, the delayed fill
// trailing it, and the K.O. sign with its effect; at run time the point it follows, the animation running
// and the camera it faces. Authored on the bar template; the group below is the one its system iterates.
#pragma once

#include <memory>

#include "framework/ecs/EntityComponent.h"
#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "game/presentation/HealthBarAnimationState.h"
#include "platform/math/Curve.h"
#include "platform/reflect/FieldIssue.h"
#include "platform/reflect/Handle.h"
#include "platform/render/SpriteView.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateRef.h"

namespace Tavrilo {

class HealthBarComponent final : public Kelbrin::ComponentOf<HealthBarComponent> {
    KELBRIN_COMPONENT(HealthBarComponent)

public:
    // Catch-up rate of the delayed fill, per second.
    static constexpr float FILL_BAR_DELAYED_SPEED = 3.0f;
    // The delayed fill rests this far to the left of the fill (local units), hidden behind it.
    static constexpr float FILL_BAR_DELAYED_OFFSET_X = 0.05f;

    // Properties
    Platform::Handle<Platform::SceneObject> fillParent;
    Platform::Handle<Platform::SpriteView> fillBar;
    Platform::Handle<Platform::SpriteView> fillBarDelayed;
    // Scale of fillParent over the normalised show time; read backwards for hiding.
    Platform::Curve showAnimationCurve;

    // Properties: K.O.
    Platform::Handle<Platform::SceneObject> koParent;
    // Scale of the sign over the normalised K.O. time.
    Platform::Curve koScaleCurve;
    // Turns of the sign about its local z axis over the normalised K.O. time (1 = 360 degrees).
    Platform::Curve koRotationCurve;
    // Placed at the sign when the K.O. starts.
    Platform::TemplateRef<Kelbrin::EntityComponent> koVFXPrefab;

    // Runtime
    // The point followed; none once removal starts.
    Platform::Handle<Platform::SceneObject> targetPos;
    std::shared_ptr<HealthBarAnimationState> currentAnimationState;
    // The main camera's object, faced each frame.
    Platform::Handle<Platform::SceneObject> mainCamera;

    template <class V> void Visit(V& v) {
        v("fillParent", fillParent);
        v("fillBar", fillBar);
        v("fillBarDelayed", fillBarDelayed);
        v("showAnimationCurve", showAnimationCurve);
        v("koParent", koParent);
        v("koScaleCurve", koScaleCurve);
        v("koRotationCurve", koRotationCurve);
        v("koVFXPrefab", koVFXPrefab);
    }

    // Reports and repairs an empty show or K.O. scale curve: the bar or the sign would never appear.
    void Validate(Platform::FieldIssues& issues);

    // Forgets the target and the animation, puts both fills at rest on the full mark and hides the sign;
    // mainCamera is the main camera's object, or none.
    void ResetRuntimeData(Platform::SceneObject* mainCameraObject);
};

class HealthBarComponentGroup final
    : public Kelbrin::ComponentGroup<HealthBarComponentGroup, HealthBarComponent> {
    KELBRIN_GROUP(HealthBarComponentGroup)
};

} // namespace Tavrilo

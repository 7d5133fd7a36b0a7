// ResDropComponent: a pickup that carries units of one resource item: what it carries, the parts its
// animations drive, the curves of its flight, idle, collection and hiding, and the run-time state.
// Authored in content and reset when its entity is registered; the group below is the one its system
// iterates.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/ecs/Entity.h"
#include "framework/ecs/EntityComponent.h"
#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "game/economy/ResItem.h"
#include "platform/math/Color.h"
#include "platform/math/Curve.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/AssetRef.h"
#include "platform/reflect/Handle.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateRef.h"

namespace Tavrilo {

class ResDropAnimationState;

class ResDropComponent final : public Kelbrin::ComponentOf<ResDropComponent> {
    KELBRIN_COMPONENT(ResDropComponent)

public:
    // Whether the drop's collected state is stored (scene-placed pickups).
    bool isSaveable = false;
    // The key of its save record.
    std::string id;
    // Collectable from the start, idling where it was placed.
    bool isInitiallyCanBeCollected = false;
    Platform::AssetRef<ResItem> item;
    std::int32_t itemCount = 1;

    // Properties: External Components
    // The child that bobs and spins while idle.
    Platform::Handle<Platform::SceneObject> model;
    // Whose material colour the animations drive.
    Platform::Handle<Platform::MeshRenderer> meshRenderer;
    // The pickup collider, on only while the drop may be collected.
    Platform::Handle<Platform::Collider> collider;

    // Properties: Drop Animation
    // Height and ground-plane progress over the normalised flight time.
    Platform::Curve dropAnimationCurveY;
    Platform::Curve dropAnimationCurveXZ;
    float dropAnimationDuration = 1.0f;
    // The marker effect shown under the drop while it can be picked up.
    Platform::TemplateRef<Kelbrin::EntityComponent> vfxPrefab;

    // Properties: Idle Animation
    // The landing point is raised this much above the requested end.
    float idlePosYOffset = 1.0f;
    // The model's local height over one bob period, on [0, 1].
    Platform::Curve idlePosYCurve;
    // Degrees per second about the model's own up axis.
    float idleRotateSpeed = 33.0f;
    // Seconds of one bob period.
    float idlePosYCurveDuration = 3.0f;
    bool isAutoHideAfterIdle = true;
    // Seconds of idling before the drop hides itself.
    float idleToHideDuration = 30.0f;
    // Blend towards collectColor over the normalised idle time: the warning blink before hiding.
    Platform::Curve idleToHideBlinkingColorCurve;

    // Properties: Collect Animation
    // Progress towards the collector and extra height, over the normalised time.
    Platform::Curve collectAnimationCurvePos;
    Platform::Curve collectAnimationCurvePosExtraY;
    std::string meshColorPropertyName = "_EmissionColor";
    Platform::Color collectColor = Platform::Color::White();
    Platform::Curve collectAnimationCurveColor;
    float collectAnimationDuration = 0.33f;

    // Properties: Hide Animation
    // Uniform scale over the normalised time.
    Platform::Curve hideAnimationCurve;
    float hideAnimationDuration = 0.25f;

    // Runtime
    // The initial colour has been read (at the first set-up only).
    bool isInitialized = false;
    bool canBeCollected = false;
    bool isCollected = false;
    std::shared_ptr<ResDropAnimationState> currentAnimationState;
    // The marker effect shown, or none.
    Platform::Handle<Kelbrin::EntityComponent> currentVFX;
    Platform::Color initialMeshColor = Platform::Color::Black();

    template <class V> void Visit(V& v) {
        v("isSaveable", isSaveable);
        v("id", id);
        v("isInitiallyCanBeCollected", isInitiallyCanBeCollected);
        v("item", item);
        v("itemCount", itemCount);
        v("model", model);
        v("meshRenderer", meshRenderer);
        v("collider", collider);
        v("dropAnimationCurveY", dropAnimationCurveY);
        v("dropAnimationCurveXZ", dropAnimationCurveXZ);
        v("dropAnimationDuration", dropAnimationDuration);
        v("vfxPrefab", vfxPrefab);
        v("idlePosYOffset", idlePosYOffset);
        v("idlePosYCurve", idlePosYCurve);
        v("idleRotateSpeed", idleRotateSpeed);
        v("idlePosYCurveDuration", idlePosYCurveDuration);
        v("isAutoHideAfterIdle", isAutoHideAfterIdle);
        v("idleToHideDuration", idleToHideDuration);
        v("idleToHideBlinkingColorCurve", idleToHideBlinkingColorCurve);
        v("collectAnimationCurvePos", collectAnimationCurvePos);
        v("collectAnimationCurvePosExtraY", collectAnimationCurvePosExtraY);
        v("meshColorPropertyName", meshColorPropertyName);
        v("collectColor", collectColor);
        v("collectAnimationCurveColor", collectAnimationCurveColor);
        v("collectAnimationDuration", collectAnimationDuration);
        v("hideAnimationCurve", hideAnimationCurve);
        v("hideAnimationDuration", hideAnimationDuration);
    }

    // The mesh colour at meshColorPropertyName is read the first time only; then the collider goes off and
    // the drop is neither collectable nor collected, with no animation and no marker.
    void ResetRuntimeData();
    // Writes the colour at meshColorPropertyName, when there is a mesh.
    void SetMeshColor(Platform::Color color);
    // Switches the pickup collider, when there is one.
    void SetColliderEnabled(bool enabled);
};

class ResDropComponentGroup final : public Kelbrin::ComponentGroup<ResDropComponentGroup, ResDropComponent> {
    KELBRIN_GROUP(ResDropComponentGroup)
};

} // namespace Tavrilo

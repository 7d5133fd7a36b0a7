/*
 * Checks a grabbable's authored numbers and resets its run-time state. The first reset records
 * placement, mesh colours and rope points, and later resets build on those records. Since a reset
 * empties the callback lists, steps have to be attached after it.
 */
#include "game/swing/GrabbableComponent.h"

#include <limits>

namespace Tavrilo {

namespace {

constexpr int INT_MAX_VALUE = std::numeric_limits<int>::max();

} // namespace

void GrabbableComponent::MeshProperties::Initialize(const std::string& colorPropertyName) {
    Platform::MeshRenderer* meshRenderer = renderer.Get();
    // Without a renderer the mesh keeps its white default colour and no mesh slot.
    if (meshRenderer == nullptr) {
        return;
    }
    intitialColor = meshRenderer->GetMaterial().GetColor(colorPropertyName);
    filter = meshRenderer->GetSceneObject().GetBehaviour<Platform::MeshFilter>();
}

void GrabbableComponent::Validate(Platform::FieldIssues& issues) {
    // In each of these checks the number before the field name matches the field's default in the
    // header, so the two should change together.
    Platform::RequireWithin(weight, 0, INT_MAX_VALUE, 1, "weight", issues);
    Platform::RequireWithin(maxApplyDamageCount, 1, INT_MAX_VALUE, 8, "maxApplyDamageCount", issues);
    Platform::RequireWithin(attackPower, 0, INT_MAX_VALUE, 10, "attackPower", issues);
    Platform::RequireWithin(thrownSelfDamage, 0, INT_MAX_VALUE, 1, "thrownSelfDamage", issues);
    Platform::RequireNotNegative(swingModelTrailTime, 0.23f, "swingModelTrailTime", issues);
    for (std::size_t i = 0; i < scales.size(); ++i) {
        Platform::ClampWithin(scales[i].applyDamageCountBelow, 0.0f, 1.0f,
                              Platform::IndexedPath("scales", i) + ".applyDamageCountBelow", issues);
    }
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        std::vector<AlternativeMesh>& steps = meshes[i].healths;
        // Both indexes go into the path, so an issue points at one wear step of one mesh.
        for (std::size_t j = 0; j < steps.size(); ++j) {
            Platform::ClampWithin(steps[j].applyDamageCountBelow, 0.0f, 1.0f,
                                  Platform::IndexedPath(Platform::IndexedPath("meshes", i) + ".healths", j) +
                                      ".applyDamageCountBelow",
                                  issues);
        }
    }
}

void GrabbableComponent::ResetRuntimeData(float now) {
    // Recording must happen once: a later pass could take a worn or thrown look for the initial
    // one and would add every rope point again.
    if (!isInitialized) {
        isInitialized = true;
        if (owner != nullptr) {
            initialScale = owner->gameObject->LocalScale();
        }
        if (const Platform::SceneObject* visible = model.Get()) {
            initialModelPos = visible->LocalPosition();
            initialModelRot = visible->LocalRotation();
        }
        for (MeshProperties& mesh : meshes) {
            mesh.Initialize(meshColorPropertyName);
        }
        if (const Platform::SceneObject* parent = ropePosParent.Get()) {
            for (int i = 0; i < parent->ChildCount(); ++i) {
                ropePos.push_back(parent->Child(i));
            }
        }
    } else if (Platform::SceneObject* visible = model.Get()) {
        // Only the model's position and rotation are put back here; initialScale is recorded but
        // not applied to the root.
        visible->SetLocalPosition(initialModelPos);
        visible->SetLocalRotation(initialModelRot);
    }
    isBroken = false;
    isAppearanceResetted = false;
    // Starts the grab immunity: with now at 10, IsImmune holds until 10.55.
    lastGrabbedTime = now;
    // A kinematic body is skipped, so its velocity is not touched.
    if (Platform::PhysicsBody* body = rigidbody.Get(); body != nullptr && !body->IsKinematic()) {
        body->SetVelocity(Platform::Vec3::Zero());
    }
    currentApplyDamageCount = 0;
    canAttackTimeAfterThrown = NOT_THROWN_ATTACK_TIME;
    currentTrail = nullptr;
    // Without clearing, an object registered again would run the steps of its earlier registration
    // as well as the new ones.
    OnAppearanceResetted.Clear();
    OnApplyDamagedToHealthByCountIncreased.Clear();
    OnBroken.Clear();
    OnBrokenHealth.Clear();
    OnGrabbed.Clear();
}

} // namespace Tavrilo

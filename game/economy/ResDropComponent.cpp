/*
 * Readies a drop for its first or a repeated use, and skips colour and collider writes when the
 * mesh or collider is absent.
 */
#include "game/economy/ResDropComponent.h"

#include "game/economy/ResDropAnimationState.h"

namespace Tavrilo {

void ResDropComponent::ResetRuntimeData() {
    if (!isInitialized) {
        // The colour is read once because SetMeshColor writes the same property: a later read
        // could take a blended tint for the initial colour.
        isInitialized = true;
        if (const Platform::MeshRenderer* renderer = meshRenderer.Get()) {
            initialMeshColor = renderer->GetMaterial().GetColor(meshColorPropertyName);
        }
    }
    SetColliderEnabled(false);
    canBeCollected = false;
    isCollected = false;
    currentAnimationState = nullptr;
    currentVFX = nullptr;
}

void ResDropComponent::SetMeshColor(Platform::Color color) {
    if (Platform::MeshRenderer* renderer = meshRenderer.Get()) {
        renderer->GetMaterial().SetColor(meshColorPropertyName, color);
    }
}

void ResDropComponent::SetColliderEnabled(bool enabled) {
    if (Platform::Collider* pickup = collider.Get()) {
        pickup->SetEnabled(enabled);
    }
}

} // namespace Tavrilo

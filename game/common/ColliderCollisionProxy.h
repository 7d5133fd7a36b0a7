// ColliderCollisionProxy: hands the solid contacts starting and ending on the collider of its object to
// whoever listens (the systems add their handlers and remove them with ClearEvents).
#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/CallbackList.h"
#include "platform/scene/SceneObject.h"

namespace Tavrilo {

class ColliderCollisionProxy final : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(ColliderCollisionProxy)

public:
    Platform::CallbackList<const Platform::Collision&> OnCollisionEnterEvent;
    Platform::CallbackList<const Platform::Collision&> OnCollisionExitEvent;

    // The collider on the same object, taken when the proxy is created.
    Platform::Collider* Collider() const { return col; }
    void ClearEvents() {
        OnCollisionEnterEvent.Clear();
        OnCollisionExitEvent.Clear();
    }

    void Awake() override { col = GetSceneObject().GetBehaviour<Platform::Collider>(); }
    void OnCollisionEnter(const Platform::Collision& collision) override {
        if (!OnCollisionEnterEvent.IsEmpty()) {
            OnCollisionEnterEvent.Invoke(collision);
        }
    }
    void OnCollisionExit(const Platform::Collision& collision) override {
        if (!OnCollisionExitEvent.IsEmpty()) {
            OnCollisionExitEvent.Invoke(collision);
        }
    }

    Platform::Collider* col = nullptr;
};

} // namespace Tavrilo

// ColliderTriggerProxy: hands the trigger entries and exits of the collider on its object to whoever
// listens (the systems add their handlers and remove them with ClearEvents).
#pragma once

#include "platform/physics/Collider.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/CallbackList.h"
#include "platform/scene/SceneObject.h"

namespace Tavrilo {

class ColliderTriggerProxy final : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(ColliderTriggerProxy)

public:
    Platform::CallbackList<Platform::Collider&> OnTriggerEnterEvent;
    Platform::CallbackList<Platform::Collider&> OnTriggerExitEvent;

    // The collider on the same object, taken when the proxy is created.
    Platform::Collider* Collider() const { return col; }
    void ClearEvents() {
        OnTriggerEnterEvent.Clear();
        OnTriggerExitEvent.Clear();
    }

    void Awake() override { col = GetSceneObject().GetBehaviour<Platform::Collider>(); }
    void OnTriggerEnter(Platform::Collider& other) override {
        if (!OnTriggerEnterEvent.IsEmpty()) {
            OnTriggerEnterEvent.Invoke(other);
        }
    }
    void OnTriggerExit(Platform::Collider& other) override {
        if (!OnTriggerExitEvent.IsEmpty()) {
            OnTriggerExitEvent.Invoke(other);
        }
    }

    Platform::Collider* col = nullptr;
};

} // namespace Tavrilo

// Settings for a UI subtree: alpha multiplies the alpha of everything under it; with interactable off its
// buttons and fields ignore presses; with blocksRaycasts off nothing under it is hit by the pointer.
#pragma once

#include "platform/reflect/FieldChecks.h"
#include "platform/scene/Behaviour.h"

namespace Platform {

class CanvasGroup final : public Behaviour {
    PLATFORM_BEHAVIOUR(CanvasGroup)

public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    template <class V> void Visit(V& v) {
        v("alpha", alpha);
        v("interactable", interactable);
        v("blocksRaycasts", blocksRaycasts);
    }
    // Reports an alpha outside 0..1.
    void Validate(FieldIssues& issues) { ClampWithin(alpha, 0.0f, 1.0f, "alpha", issues); }
};

} // namespace Platform

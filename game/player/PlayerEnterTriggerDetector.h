// PlayerEnterTriggerDetector: a trigger volume that calls its authored callbacks when the player walks
// in: the first time only (Once) or on every entry (EveryTime). Other colliders never fire it.
#pragma once

#include <cstdint>

#include "platform/physics/Collider.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/BoundCallbackList.h"

namespace Tavrilo {

class PlayerEnterTriggerDetector final : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(PlayerEnterTriggerDetector)

public:
    enum class TriggerCount : std::int32_t { Once = 0, EveryTime = 1 };

    TriggerCount triggerCount = TriggerCount::Once;
    Platform::BoundCallbackList boundEvent;
    // How many times it has fired.
    std::int32_t triggeredCount = 0;

    template <class V> void Visit(V& v) {
        v("triggerCount", triggerCount);
        v("boundEvent", boundEvent);
    }

    void OnTriggerEnter(Platform::Collider& other) override;
};

} // namespace Tavrilo

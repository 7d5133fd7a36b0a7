// AnalyticsInitializer: starts the analytics client when its scene object starts, so that the events sent
// from then on are accepted.
#pragma once

#include "platform/scene/Behaviour.h"

namespace Tavrilo {

class AnalyticsInitializer final : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(AnalyticsInitializer)

public:
    void Start() override;
};

} // namespace Tavrilo

/*
 * Makes one Register call per behaviour type of the subsystem; a further type becomes nameable by
 * joining this list.
 */
#include "game/analytics/AnalyticsRegistration.h"

#include "game/analytics/AnalyticsInitializer.h"
#include "game/analytics/AttributionBridge.h"
#include "platform/scene/BehaviourRegistry.h"

namespace Tavrilo {

void RegisterAnalyticsTypes() {
    Platform::BehaviourRegistry::Register<AnalyticsInitializer>();
    Platform::BehaviourRegistry::Register<AttributionBridge>();
}

} // namespace Tavrilo

// The analytics subsystem's scene behaviours: the analytics client's start and the attribution bridge.
#include "game/analytics/AnalyticsInitializer.h"
#include "game/analytics/AttributionBridge.h"
#include "platform/Services.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/Attribution.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/RoutineScheduler.h"

namespace Tavrilo {

namespace {

// Null when the object is in no scene; callers also check the result before using it.
Platform::Services* ServicesOf(const Platform::Behaviour& behaviour) {
    Platform::Scene* scene = behaviour.GetSceneObject().GetScene();
    return scene != nullptr ? scene->Manager().GetServices() : nullptr;
}

} // namespace

void AnalyticsInitializer::Start() {
    if (Platform::Services* services = ServicesOf(*this);
        services != nullptr && services->analytics != nullptr) {
        services->analytics->Initialize();
    }
}

// Folds a missing service and an empty deployment key into one null result, so callers need a
// single check before asking for the client by key.
Platform::Attribution* AttributionBridge::KeyedService() const {
    Platform::Services* services = ServicesOf(*this);
    Platform::Attribution* attribution = services != nullptr ? services->attribution : nullptr;
    return attribution != nullptr && !attribution->DeploymentKey().empty() ? attribution : nullptr;
}

void AttributionBridge::Start() {
    Platform::Attribution* attribution = KeyedService();
    if (attribution == nullptr) {
        return;
    }
    Platform::AttributionClient& client = attribution->Client(attribution->DeploymentKey());
    client.SetAppStore(Platform::AppStore::GooglePlay);
    client.Connect();
    client.SendEvent(START_EVENT);
    // services is not checked for null here because KeyedService has just reached the attribution
    // service through it; only the scheduler may be absent, and then the delayed event is not
    // sent.
    if (Platform::Services* services = ServicesOf(*this); services->routines != nullptr) {
        services->routines->Start(*this, SendDelayedEvent());
    }
}

Platform::Routine AttributionBridge::SendDelayedEvent() {
    co_await Platform::WaitSeconds(DELAYED_EVENT_AFTER);
    // Looked up afresh after the wait instead of carrying Start's pointer across it; if the
    // service or its key is gone by then, no event is sent.
    if (Platform::Attribution* attribution = KeyedService()) {
        attribution->Client(attribution->DeploymentKey()).SendEvent(DELAYED_EVENT);
    }
}

// Acts on resume only: it connects the client for the current key again and sends no event.
void AttributionBridge::OnApplicationPause(bool paused) {
    if (paused) {
        return;
    }
    if (Platform::Attribution* attribution = KeyedService()) {
        attribution->Client(attribution->DeploymentKey()).Connect();
    }
}

} // namespace Tavrilo

/*
 * Hands the camera-shake invoker to the behaviour registry; another scene behaviour would need its
 * own Register call here.
 */
#include "game/presentation/PresentationRegistration.h"

#include "game/presentation/GEInvoker_PlayCameraVFXShake.h"
#include "platform/scene/BehaviourRegistry.h"

namespace Tavrilo {

void RegisterPresentationTypes() {
    using Platform::BehaviourRegistry;
    BehaviourRegistry::Register<GEInvoker_PlayCameraVFXShake>();
}

} // namespace Tavrilo

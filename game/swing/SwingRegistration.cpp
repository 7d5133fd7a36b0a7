#include "game/swing/SwingRegistration.h"

#include "game/swing/SwingModel.h"
#include "platform/scene/BehaviourRegistry.h"

namespace Tavrilo {

void RegisterSwingTypes() {
    using Platform::BehaviourRegistry;
    BehaviourRegistry::Register<SwingModel>();
}

} // namespace Tavrilo

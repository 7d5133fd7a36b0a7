#include "game/swing/SwingRegistration.h"

#include "game/swing/GrabbableItem.h"
#include "game/swing/SwingModel.h"
#include "platform/content/AssetTypeRegistry.h"
#include "platform/scene/BehaviourRegistry.h"

namespace Tavrilo {

void RegisterSwingTypes() {
    Platform::BehaviourRegistry::Register<SwingModel>();
    Platform::AssetTypeRegistry::Register<GrabbableItem>();
}

} // namespace Tavrilo

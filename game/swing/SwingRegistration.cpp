/*
 * Registers the SwingModel and ValleyJumper behaviours and the GrabbableItem asset type;
 * ValleyJumper's bound methods need a call of their own after its type.
 */
#include "game/swing/SwingRegistration.h"

#include "game/swing/GrabbableItem.h"
#include "game/swing/SwingModel.h"
#include "game/swing/ValleyJumper.h"
#include "platform/content/AssetTypeRegistry.h"
#include "platform/scene/BehaviourRegistry.h"

namespace Tavrilo {

void RegisterSwingTypes() {
    Platform::BehaviourRegistry::Register<SwingModel>();
    Platform::BehaviourRegistry::Register<ValleyJumper>();
    ValleyJumper::RegisterBoundMethods();
    Platform::AssetTypeRegistry::Register<GrabbableItem>();
}

} // namespace Tavrilo

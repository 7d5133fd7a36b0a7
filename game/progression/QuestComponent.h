// QuestComponent: the quest chain, with the main and endgame quest lists and the quest that is current.
// Authored in content and reset when its entity is registered.
#pragma once

#include "framework/ecs/IComponent.h"

namespace Tavrilo {

class QuestComponent final : public Kelbrin::ComponentOf<QuestComponent> {
    KELBRIN_COMPONENT(QuestComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

} // namespace Tavrilo

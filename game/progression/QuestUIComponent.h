// QuestUIComponent: the on-screen panel that shows the current quest's icon, title and progress. Authored in
// content and reset when its entity is registered.
#pragma once

#include "framework/ecs/IComponent.h"

namespace Tavrilo {

class QuestUIComponent final : public Kelbrin::ComponentOf<QuestUIComponent> {
    KELBRIN_COMPONENT(QuestUIComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

} // namespace Tavrilo

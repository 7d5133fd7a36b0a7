// PlayerTutorialComponent: whether the player has ever walked, and the swipe hint shown until then.
#pragma once

#include "framework/ecs/IComponent.h"
#include "game/player/SwipeToMoveCanvas.h"
#include "platform/reflect/Handle.h"

namespace Tavrilo {

class PlayerTutorialComponent final : public Kelbrin::ComponentOf<PlayerTutorialComponent> {
    KELBRIN_COMPONENT(PlayerTutorialComponent)

public:
    // Properties
    Platform::Handle<SwipeToMoveCanvas> swipeToMoveCanvas;

    // Runtime
    bool hasSwipedToMove = false;

    template <class V> void Visit(V& v) { v("swipeToMoveCanvas", swipeToMoveCanvas); }

    // Sets every run-time field back to its start value.
    void ResetRuntimeData() { hasSwipedToMove = false; }
};

} // namespace Tavrilo

// SpawnSoundComponent: a sound that plays when its entity is registered (the sound system of a test
// roster plays it; the game's roster keeps no sound system).
#pragma once

#include "framework/ecs/IComponent.h"
#include "platform/audio/AudioClip.h"
#include "platform/reflect/AssetRef.h"

namespace Kelbrin {

class SpawnSoundComponent final : public Kelbrin::ComponentOf<SpawnSoundComponent> {
    KELBRIN_COMPONENT(SpawnSoundComponent)

public:
    // Played once at the entity's position when the entity is registered.
    Platform::AssetRef<Platform::AudioClip> spawnSound;

    template <class V> void Visit(V& v) { v("spawnSound", spawnSound); }
};

} // namespace Kelbrin

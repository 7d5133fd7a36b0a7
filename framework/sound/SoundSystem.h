// Plays one-shot sounds from a small pool of sound sources per clip (copies of a model source), never the
// same clip twice within minSoundFrameInterval seconds, and owns the volumes of the sound effects, the
// music and the ambience. A source is reused once its object is switched off (the model's copies switch
// themselves off when their sound ends); the system never switches a source off itself.
// Serves: OnSpawnedEntity (plays a SpawnSoundComponent's sound), onChangeSoundFXVolume, onChangeBGMVolume,
//         onChangeAmbientSoundVolume
// Raises: nothing
#pragma once

#include <map>
#include <vector>

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Vec3.h"
#include "platform/reflect/Handle.h"

namespace Kelbrin {

class SoundSystem final : public AGameSystem {
    KELBRIN_SYSTEM(SoundSystem)

public:
    // The sources of one clip and when the clip last started.
    struct SoundFXPool {
        // Seconds since the scene was loaded.
        float lastPlayedTime = 0.0f;
        std::vector<Platform::Handle<Platform::AudioSource>> sources;
    };

    // The music, the ambience, and the source copied for each one-shot sound; any may be null.
    SoundSystem(Platform::AudioSource* bgm, Platform::AudioSource* ambient, Platform::AudioSource* model)
        : bgmSound(bgm), ambientSound(ambient), soundFXModel(model) {}

    Platform::Handle<Platform::AudioSource> bgmSound;
    Platform::Handle<Platform::AudioSource> ambientSound;
    Platform::Handle<Platform::AudioSource> soundFXModel;
    std::map<const Platform::AudioClip*, SoundFXPool> soundFXPools;
    float soundFXVolume = 1.0f;
    float ambientSoundVolume = 1.0f;
    float bgmSoundVolume = 1.0f;
    // Seconds within which a clip is not started again.
    float minSoundFrameInterval = 0.1f;

    void SetupEvents() override;

    // Plays clip once at position on a free source of its pool (a new copy of the model when none is
    // free), unless the clip started less than minSoundFrameInterval ago.
    void PlaySoundOneShot(const Platform::AudioClip& clip, Platform::Vec3 position);
    void SetAudioSourceVolulme(Platform::AudioSource& source, float volume);

private:
    void OnSpawnedEntity(Entity& entity);
    void onChangeSoundFXVolume(float volume);
    void onChangeBGMVolume(float volume);
    void onChangeAmbientSoundVolume(float volume);

    // A new copy of the model, switched on, placed as a root of the active scene; null without a model.
    Platform::AudioSource* CopyModel();
    // Switches source on at position with the sound-effect volume and plays clip once on it.
    void PlayOn(Platform::AudioSource& source, const Platform::AudioClip& clip, Platform::Vec3 position);
    float Now() const;
};

} // namespace Kelbrin

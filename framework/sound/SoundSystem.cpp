/*
 * Turns spawn events and direct calls into one-shot sounds, and volume events into stored levels.
 * A request goes through its clip's pool: the repeat interval is checked, then a switched-off
 * source is looked for, and the model is copied when there is none. Music and ambience levels
 * reach their sources at once, while the effects level is read when a sound starts.
 */
#include "framework/sound/SoundSystem.h"

#include "framework/event/GameEvent.h"
#include "framework/sound/SpawnSoundComponent.h"
#include "platform/Services.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TreeCopy.h"
#include "platform/time/Time.h"

namespace Kelbrin {

void SoundSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&SoundSystem::OnSpawnedEntity>(this);
    gameEvent->onChangeSoundFXVolume.Attach<&SoundSystem::onChangeSoundFXVolume>(this);
    gameEvent->onChangeBGMVolume.Attach<&SoundSystem::onChangeBGMVolume>(this);
    gameEvent->onChangeAmbientSoundVolume.Attach<&SoundSystem::onChangeAmbientSoundVolume>(this);
}

float SoundSystem::Now() const {
    return services != nullptr && services->time != nullptr ? services->time->TimeSinceSceneLoad() : 0.0f;
}

void SoundSystem::OnSpawnedEntity(Entity& entity) {
    const auto* spawn = entity.GetComponent<SpawnSoundComponent>();
    if (spawn != nullptr && spawn->spawnSound && entity.gameObject != nullptr) {
        PlaySoundOneShot(*spawn->spawnSound, entity.gameObject->Position());
    }
}

Platform::AudioSource* SoundSystem::CopyModel() {
    const Platform::AudioSource* model = soundFXModel.Get();
    // A copy needs both a model and an active scene to stand in. On null the caller drops the
    // sound without an error.
    if (model == nullptr || services == nullptr || services->scenes == nullptr ||
        services->scenes->Active() == nullptr) {
        return nullptr;
    }
    Platform::TreeCopy copy(model->GetSceneObject());
    Platform::AudioSource* source = copy.CopyOf(model);
    Platform::ObjectTemplate::Place(copy.TakeRoot(), *services->scenes, nullptr);
    return source;
}

void SoundSystem::PlayOn(Platform::AudioSource& source, const Platform::AudioClip& clip,
                         Platform::Vec3 position) {
    source.SetVolume(soundFXVolume);
    // Switching the object on also marks the source as taken, since PlaySoundOneShot picks sources
    // whose object is off.
    source.GetSceneObject().SetActive(true);
    source.GetSceneObject().SetPosition(position);
    source.PlayOneShot(&clip);
}

void SoundSystem::PlaySoundOneShot(const Platform::AudioClip& clip, Platform::Vec3 position) {
    const float now = Now();
    const auto found = soundFXPools.find(&clip);
    if (found == soundFXPools.end()) {
        // The first request for a clip has no earlier start to measure from, so it skips the
        // interval test.
        SoundFXPool& pool = soundFXPools[&clip];
        pool.lastPlayedTime = now;
        if (Platform::AudioSource* source = CopyModel()) {
            pool.sources.emplace_back(source);
            PlayOn(*source, clip, position);
        }
        return;
    }
    SoundFXPool& pool = found->second;
    // With an interval of 0.1 and a last start at 2.00, a request at 2.05 is dropped and one at
    // 2.20 plays. A dropped request leaves lastPlayedTime alone, so a steady stream of requests
    // cannot keep pushing the next start back.
    if (now - pool.lastPlayedTime < minSoundFrameInterval) {
        return;
    }
    // Noted before a source is found, so a request that ends without one still starts the
    // interval.
    pool.lastPlayedTime = now;
    for (const Platform::Handle<Platform::AudioSource>& handle : pool.sources) {
        Platform::AudioSource* source = handle.Get();
        if (source != nullptr && !source->GetSceneObject().ActiveSelf()) {
            PlayOn(*source, clip, position);
            return;
        }
    }
    if (Platform::AudioSource* source = CopyModel()) {
        pool.sources.emplace_back(source);
        PlayOn(*source, clip, position);
    }
}

void SoundSystem::SetAudioSourceVolulme(Platform::AudioSource& source, float volume) {
    source.SetVolume(volume);
}

void SoundSystem::onChangeSoundFXVolume(float volume) {
    // Sources already playing keep their level; PlayOn applies the new one when the next sound
    // starts.
    soundFXVolume = volume;
}

void SoundSystem::onChangeBGMVolume(float volume) {
    bgmSoundVolume = volume;
    if (Platform::AudioSource* music = bgmSound.Get()) {
        SetAudioSourceVolulme(*music, volume);
    }
}

void SoundSystem::onChangeAmbientSoundVolume(float volume) {
    ambientSoundVolume = volume;
    if (Platform::AudioSource* ambience = ambientSound.Get()) {
        SetAudioSourceVolulme(*ambience, volume);
    }
}

} // namespace Kelbrin

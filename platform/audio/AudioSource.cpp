/*
 * Plays through an output looked up on every call by way of the object's scene, so without a
 * scene, services or an output nothing sounds. The end of a sound is reckoned here: Update counts
 * remaining_ down from the clips' lengths, while looping_ marks a sound that has no end of its
 * own.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/Services.h"
#include "platform/reflect/FieldChecks.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

namespace Platform {

void AudioSource::Validate(FieldIssues& issues) {
    RequireWithin(volume, 0.0f, 1.0f, 1.0f, "volume", issues);
}

AudioOutput* AudioSource::Output() const {
    const Scene* scene = GetSceneObject().GetScene();
    const Services* services = scene != nullptr ? scene->Manager().GetServices() : nullptr;
    return services != nullptr ? services->audio : nullptr;
}

float AudioSource::UnscaledDeltaTime() const {
    const Scene* scene = GetSceneObject().GetScene();
    const Services* services = scene != nullptr ? scene->Manager().GetServices() : nullptr;
    return services != nullptr && services->time != nullptr ? services->time->UnscaledDeltaTime() : 0.0f;
}

void AudioSource::SetVolume(float value) {
    volume = value;
    if (AudioOutput* output = Output(); output != nullptr && clipVoice_ != 0) {
        output->SetVolume(clipVoice_, value);
    }
}

void AudioSource::Play() {
    Stop();
    AudioOutput* output = Output();
    if (output == nullptr || !clip) {
        return;
    }
    clipVoice_ = output->Play(*clip, volume, GetSceneObject().Position(), loop);
    if (loop) {
        looping_ = clipVoice_;
    } else {
        // The longer time wins: with 0.5 s of a one-shot left, a 0.2 s clip leaves remaining_ at
        // 0.5.
        remaining_ = std::max(remaining_, clip->Length());
    }
}

void AudioSource::Stop() {
    if (AudioOutput* output = Output(); output != nullptr && clipVoice_ != 0) {
        output->Stop(clipVoice_);
    }
    clipVoice_ = 0;
    looping_ = 0;
}

void AudioSource::PlayOneShot(const AudioClip* oneShot) {
    AudioOutput* output = Output();
    if (output == nullptr || oneShot == nullptr) {
        return;
    }
    // The voice's id is not kept, so Stop and SetVolume do not reach a one-shot; only remaining_
    // remembers it.
    output->Play(*oneShot, volume, GetSceneObject().Position(), false);
    remaining_ = std::max(remaining_, oneShot->Length());
}

void AudioSource::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
    remaining_ = 0.0f;
}

void AudioSource::Update(float /*deltaTime*/) {
    if (remaining_ <= 0.0f) {
        return;
    }
    remaining_ -= UnscaledDeltaTime();
    // A one-shot running out over a looping clip must not end the source, so looping_ has to be 0
    // as well.
    if (remaining_ <= 0.0f && looping_ == 0) {
        remaining_ = 0.0f;
        clipVoice_ = 0;
        if (switchOffWhenDone) {
            GetSceneObject().SetActive(false);
        }
    }
}

} // namespace Platform

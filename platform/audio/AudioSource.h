// A source of sound on a scene object: its clip played (looping for music and ambience) or other clips
// played once over it, at its volume, from its object's position, through the run's audio output. A
// source with switchOffWhenDone switches its object off once nothing plays on it any more, which is how
// copies made for one-shot sounds become free again. Sound runs on real time: the time scale does not
// slow it.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/reflect/AssetRef.h"
#include "platform/reflect/FieldIssue.h"
#include "platform/scene/Behaviour.h"

namespace Platform {

class AudioSource final : public Behaviour {
    PLATFORM_BEHAVIOUR(AudioSource)

public:
    AssetRef<AudioClip> clip;
    float volume = 1.0f;
    bool loop = false;
    // Plays clip each time the source is switched on.
    bool playOnEnable = false;
    bool switchOffWhenDone = false;

    template <class V> void Visit(V& v) {
        v("clip", clip);
        v("volume", volume);
        v("loop", loop);
        v("playOnEnable", playOnEnable);
        v("switchOffWhenDone", switchOffWhenDone);
    }
    // Reports a volume outside 0..1.
    void Validate(FieldIssues& issues);

    float Volume() const { return volume; }
    // Sets the volume of later sounds and of clip while it plays.
    void SetVolume(float value);
    // Plays clip (again from its start).
    void Play();
    void Stop();
    // Plays another clip once over whatever plays; null plays nothing.
    void PlayOneShot(const AudioClip* oneShot);
    // Whether clip or a one-shot is still sounding.
    bool IsPlaying() const { return looping_ != 0 || remaining_ > 0.0f; }

    void OnEnable() override;
    void OnDisable() override;
    void Update(float deltaTime) override;

private:
    AudioOutput* Output() const;
    float UnscaledDeltaTime() const;

    // The voice of clip, while it plays; 0 otherwise.
    AudioOutput::Voice looping_ = 0;
    AudioOutput::Voice clipVoice_ = 0;
    // Seconds until the last sound that ends by itself has ended.
    float remaining_ = 0.0f;
};

} // namespace Platform

// The audio output of headless runs and tests: nothing is heard; each voice started is recorded (its clip,
// volume, position and loop flag) with its later volume changes and its stop.
#pragma once

#include <vector>

#include "platform/audio/AudioOutput.h"

namespace Platform {

class RecordingAudioOutput final : public AudioOutput {
public:
    struct Played {
        const AudioClip* clip = nullptr;
        float volume = 0.0f;
        Vec3 position;
        bool loop = false;
        bool stopped = false;
    };

    Voice Play(const AudioClip& clip, float volume, Vec3 position, bool loop) override {
        played.push_back({&clip, volume, position, loop, false});
        return played.size();
    }
    void SetVolume(Voice voice, float volume) override {
        if (voice >= 1 && voice <= played.size()) {
            played[voice - 1].volume = volume;
        }
    }
    void Stop(Voice voice) override {
        if (voice >= 1 && voice <= played.size()) {
            played[voice - 1].stopped = true;
        }
    }

    // Every voice started, in order; voice n is played[n - 1].
    std::vector<Played> played;
};

} // namespace Platform

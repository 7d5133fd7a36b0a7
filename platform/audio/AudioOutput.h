// Where sound goes: the window's audio device, or a recording sink in headless runs and tests. Voices are
// started from clips and, for music and ambience that loop, changed or stopped later; a one-shot voice
// ends by itself at the end of its clip.
#pragma once

#include <cstdint>

#include "platform/math/Vec3.h"

namespace Platform {

class AudioClip;

class AudioOutput {
public:
    // Names a started voice; 0 is never used.
    using Voice = std::uint64_t;

    virtual ~AudioOutput() = default;

    // Starts clip at volume (0 to 1) from a world position; a looping voice plays until it is stopped.
    virtual Voice Play(const AudioClip& clip, float volume, Vec3 position, bool loop) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    // Nothing for a voice that has ended or was never started.
    virtual void Stop(Voice voice) = 0;
};

} // namespace Platform

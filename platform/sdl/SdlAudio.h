// The window's audio output on SDL2: one mono float device at the clips' sample rate, into which the audio
// thread mixes the playing voices (MixVoices); the main thread starts, changes and stops voices under the
// device's lock. Without a sound device the output stays silent and says so once in the log.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/AudioMixing.h"
#include "platform/audio/AudioOutput.h"

namespace Platform {

class Log;

class SdlAudio final : public AudioOutput {
public:
    explicit SdlAudio(Log* log);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Whether a device is open (sound is heard).
    bool IsOpen() const { return device_ != 0; }
    // Voices still sounding.
    int PlayingCount() const;

    Voice Play(const AudioClip& clip, float volume, Vec3 position, bool loop) override;
    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;

private:
    static void Fill(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t device_ = 0;
    // Shared with the audio thread, under the device lock.
    std::vector<MixVoice> voices_;
    Voice nextVoice_ = 1;
};

} // namespace Platform

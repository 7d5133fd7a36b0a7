/*
 * Plays clips through an SDL device whose callback, on SDL's audio thread, mixes the list of
 * voices that Play, SetVolume and Stop edit under the device lock. Play hands out a number by
 * which the other two find the voice. If no device could be opened, device_ stays 0 and these
 * calls leave the list alone, though Play still returns a new number.
 */
#include "platform/sdl/SdlAudio.h"

#include <span>
#include <string>

#include <SDL.h>

#include "platform/audio/AudioClip.h"
#include "platform/log/Log.h"

namespace Platform {

namespace {

// A smaller buffer would shorten the delay before a sound is heard but leave the callback less
// time to fill it.
constexpr Uint16 DEVICE_BUFFER_SAMPLES = 1024;

} // namespace

SdlAudio::SdlAudio(Log* log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (log != nullptr) {
            log->Warning(std::string("audio: SDL cannot start audio (") + SDL_GetError() +
                         "); the game is silent");
        }
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = AudioClip::SAMPLE_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = DEVICE_BUFFER_SAMPLES;
    wanted.callback = &SdlAudio::Fill;
    // SDL passes this address to every callback, so the object must stay in place until the device
    // is closed.
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to what the hardware takes, so the mix stays in the clips' format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        if (log != nullptr) {
            log->Warning(std::string("audio: no sound device (") + SDL_GetError() + "); the game is silent");
        }
        // The destructor quits the subsystem only when a device is open, so a failed open has to
        // give it back here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens devices paused; from here on Fill may run at any time.
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
    if (device_ != 0) {
        // Closing ends the callbacks before voices_ is destroyed.
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// SDL holds the device lock while it calls this, so no lock is taken here. The length comes in
// bytes: 4096 bytes are 1024 mono floats.
void SdlAudio::Fill(void* self, std::uint8_t* stream, int bytes) {
    auto& audio = *static_cast<SdlAudio*>(self);
    std::span<float> out(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
    MixVoices(out, audio.voices_);
}

int SdlAudio::PlayingCount() const {
    if (device_ == 0) {
        return 0;
    }
    SDL_LockAudioDevice(device_);
    const int count = static_cast<int>(voices_.size());
    SDL_UnlockAudioDevice(device_);
    return count;
}

AudioOutput::Voice SdlAudio::Play(const AudioClip& clip, float volume, Vec3 /*position*/, bool loop) {
    const Voice voice = nextVoice_++;
    if (device_ == 0) {
        return voice;
    }
    // The samples are made here, on the main thread, before the audio thread sees the voice.
    const std::vector<float>& samples = clip.Samples();
    SDL_LockAudioDevice(device_);
    // The voice points at the clip's samples instead of copying them, so they must stay alive and
    // unchanged while it is in the list.
    voices_.push_back({voice, &samples, 0, volume, loop});
    SDL_UnlockAudioDevice(device_);
    return voice;
}

void SdlAudio::SetVolume(Voice voice, float volume) {
    if (device_ == 0) {
        return;
    }
    SDL_LockAudioDevice(device_);
    for (MixVoice& v : voices_) {
        v.volume = v.id == voice ? volume : v.volume;
    }
    SDL_UnlockAudioDevice(device_);
}

void SdlAudio::Stop(Voice voice) {
    if (device_ == 0) {
        return;
    }
    SDL_LockAudioDevice(device_);
    std::erase_if(voices_, [voice](const MixVoice& v) { return v.id == voice; });
    SDL_UnlockAudioDevice(device_);
}

} // namespace Platform

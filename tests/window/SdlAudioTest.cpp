// The window's audio output on SDL's dummy driver (a device that takes the mix and discards it): voices
// are mixed away in real time, a looping one until it is stopped. Skips when SDL has no audio at all.
#include "platform/sdl/SdlAudio.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/log/Log.h"

namespace {

// Waits up to a second of real time for the device to have count voices left.
bool WaitForPlaying(const Platform::SdlAudio& audio, int count) {
    for (int i = 0; i < 100 && audio.PlayingCount() != count; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return audio.PlayingCount() == count;
}

} // namespace

TEST(SdlAudio, MixesOneShotsAwayAndKeepsALoopUntilItIsStopped) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Platform::Log log(false);
    Platform::SdlAudio audio(&log);
    ::unsetenv("SDL_AUDIODRIVER");
    if (!audio.IsOpen()) {
        GTEST_SKIP() << "no audio device, not even SDL's dummy one";
    }
    Platform::AudioClip shot;
    shot.duration = 0.05f;
    Platform::AudioClip loop;
    loop.duration = 0.05f;
    audio.Play(shot, 1.0f, {}, false);
    const Platform::AudioOutput::Voice music = audio.Play(loop, 0.5f, {}, true);
    EXPECT_GE(audio.PlayingCount(), 1);
    EXPECT_TRUE(WaitForPlaying(audio, 1)) << "the one-shot has been mixed to its end";
    audio.SetVolume(music, 0.2f);
    audio.Stop(music);
    EXPECT_EQ(audio.PlayingCount(), 0);
    audio.Stop(music);
}

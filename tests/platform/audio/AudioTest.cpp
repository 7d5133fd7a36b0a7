// Clips synthesised from their parameters, the mixing of voices for a device, and sound sources on scene
// objects playing through a recording output.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "platform/Services.h"
#include "platform/audio/AudioMixing.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudioOutput.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

using Platform::AudioClip;
using Platform::AudioSource;
using Platform::MixVoice;

namespace {

// Returns the largest absolute sample, so negative half-waves count too; an empty buffer gives 0.
float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (const float s : samples) {
        peak = std::max(peak, std::abs(s));
    }
    return peak;
}

// Upward zero crossings in [from, to): one per period of a tone.
int RisingCrossings(const std::vector<float>& s, std::size_t from, std::size_t to) {
    int n = 0;
    // Each step looks one sample back, hence the start at from + 1. A sample of exactly 0 belongs
    // to the upper side, so -0.1, 0, 0.1 counts as one crossing, not two.
    for (std::size_t i = from + 1; i < to; ++i) {
        n += s[i - 1] < 0.0f && s[i] >= 0.0f ? 1 : 0;
    }
    return n;
}

} // namespace

TEST(AudioClip, IsSynthesisedFromItsParameters) {
    AudioClip tone;
    tone.frequency = 440.0f;
    tone.endFrequency = 440.0f;
    tone.duration = 0.5f;
    tone.volume = 0.4f;
    const std::vector<float>& samples = tone.Samples();
    // Half a second at 44100 samples per second.
    ASSERT_EQ(samples.size(), 22050u);
    EXPECT_NEAR(Peak(samples), 0.4f, 1e-3f);
    // 440 Hz for 0.5 s makes 220 periods; the tolerance of 1 allows for a crossing lost at either
    // edge of the buffer.
    EXPECT_NEAR(RisingCrossings(samples, 0, samples.size()), 220, 1);
    EXPECT_LT(std::abs(samples.back()), 1e-3f) << "falls to silence at the end";

    AudioClip sweep;
    sweep.frequency = 200.0f;
    sweep.endFrequency = 800.0f;
    sweep.duration = 1.0f;
    const std::vector<float>& rising = sweep.Samples();
    // Each window of 4410 samples lasts 0.1 s: a steady 200 Hz would rise about 20 times in it and
    // 800 Hz about 80 times.
    EXPECT_LT(RisingCrossings(rising, 0, 4410), RisingCrossings(rising, rising.size() - 4410, rising.size()));

    AudioClip noiseA;
    AudioClip noiseB;
    noiseA.waveform = noiseB.waveform = AudioClip::Waveform::Noise;
    EXPECT_EQ(noiseA.Samples(), noiseB.Samples()) << "the same noise every run";
}

TEST(AudioClip, ValidateRepairsValuesThatMakeNoSound) {
    AudioClip clip;
    clip.duration = 0.0f;
    clip.volume = 3.0f;
    clip.frequency = -5.0f;
    Platform::FieldIssues issues;
    clip.Validate(issues);
    // Validate both reports and repairs. The issues come in its own checking order, not in the
    // order the fields were set above.
    ASSERT_EQ(issues.size(), 3u);
    EXPECT_EQ(issues[0].path, "duration");
    EXPECT_EQ(issues[1].path, "frequency");
    EXPECT_EQ(issues[2].path, "volume");
    EXPECT_GT(clip.duration, 0.0f);
    EXPECT_LE(clip.volume, 1.0f);
}

TEST(MixVoices, AddsVoicesAtTheirVolumesClipsTheSumLoopsAndDropsEndedVoices) {
    const std::vector<float> ramp = {0.1f, 0.2f, 0.3f};
    const std::vector<float> loud = {0.9f, 0.9f, 0.9f, 0.9f, 0.9f};
    // Each voice gives its id, samples, start position, volume and whether it loops. The ramp is
    // one sample shorter than the output, and the loud buffer one longer, so the voices end or
    // wrap at different calls.
    std::vector<MixVoice> voices = {
        {1, &ramp, 0, 1.0f, false}, {2, &loud, 0, 0.5f, true}, {3, &loud, 0, 1.0f, false}};
    std::vector<float> out(4);
    Platform::MixVoices(out, voices);
    EXPECT_FLOAT_EQ(out[0], 1.0f) << "0.1 + 0.45 + 0.9, clipped";
    // The ramp has run out by now, yet 0.45 + 0.9 = 1.35 still clips.
    EXPECT_FLOAT_EQ(out[3], 1.0f);
    ASSERT_EQ(voices.size(), 2u) << "the ramp has ended";
    Platform::MixVoices(out, voices);
    // The single shot plays its last sample, then only the loop, which wrapped round.
    EXPECT_FLOAT_EQ(out[0], 1.0f) << "0.45 + 0.9, clipped";
    // The output is overwritten, not added to: this slot held 1.0 after the first call.
    EXPECT_FLOAT_EQ(out[1], 0.45f);
    EXPECT_FLOAT_EQ(out[3], 0.45f);
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].id, 2u);
}

TEST(AudioSource, PlaysThroughTheOutputAndSwitchesOffWhenItsSoundsEndInRealTime) {
    Platform::SceneManager scenes;
    Platform::Time time;
    Platform::RecordingAudioOutput output;
    Platform::Services services;
    services.time = &time;
    services.audio = &output;
    scenes.SetServices(&services);
    Platform::Scene& scene = scenes.CreateScene("test");
    AudioClip music;
    music.duration = 2.0f;
    AudioClip ping;
    ping.duration = 0.25f;

    Platform::SceneObject& object = scene.CreateObject("speaker");
    object.SetPosition({1, 2, 3});
    auto& source = object.AddBehaviour<AudioSource>();
    source.switchOffWhenDone = true;
    source.volume = 0.8f;
    source.PlayOneShot(&ping);
    ASSERT_EQ(output.played.size(), 1u);
    EXPECT_EQ(output.played[0].clip, &ping);
    EXPECT_FLOAT_EQ(output.played[0].volume, 0.8f);
    EXPECT_EQ(output.played[0].position, Platform::Vec3(1, 2, 3));
    EXPECT_TRUE(source.IsPlaying());

    // The game clock is stopped; the sound still ends a quarter of a second later.
    time.SetTimeScale(0.0f);
    scenes.RunPendingStarts();
    // 14 frames are about 0.233 s, short of the 0.25 s ping, and the two further frames make about
    // 0.267 s. Checking on either side of frame 15 keeps rounding at exactly 0.25 s out of the
    // result. With the time scale at 0, the source has to measure unscaled time.
    for (int frame = 0; frame < 14; ++frame) {
        time.BeginFrame(1.0f / 60.0f);
        scenes.UpdateBehaviours(time.DeltaTime());
    }
    EXPECT_TRUE(object.ActiveSelf());
    for (int frame = 0; frame < 2; ++frame) {
        time.BeginFrame(1.0f / 60.0f);
        scenes.UpdateBehaviours(time.DeltaTime());
    }
    // The whole object is switched off, not just the source.
    EXPECT_FALSE(object.ActiveSelf());

    // Music loops until it is stopped; its volume follows the source's.
    Platform::SceneObject& radio = scene.CreateObject("radio");
    auto& bgm = radio.AddBehaviour<AudioSource>();
    bgm.clip = &music;
    bgm.loop = true;
    bgm.Play();
    // Changing the volume after Play has to reach the voice already playing, which the recorded
    // entry shows.
    bgm.SetVolume(0.3f);
    ASSERT_EQ(output.played.size(), 2u);
    EXPECT_TRUE(output.played[1].loop);
    EXPECT_FLOAT_EQ(output.played[1].volume, 0.3f);
    // Deactivating the object is what stops the loop here; Stop is never called.
    radio.SetActive(false);
    EXPECT_TRUE(output.played[1].stopped);
    EXPECT_FALSE(bgm.IsPlaying());
}

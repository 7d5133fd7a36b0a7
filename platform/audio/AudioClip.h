// A sound as a data asset, synthesised from a few parameters when it is first played: a waveform whose
// pitch glides from frequency to endFrequency over the clip, shaped by a short attack and a fall to silence
// at the end. Samples are mono floats at SAMPLE_RATE.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/reflect/Asset.h"
#include "platform/reflect/EnumField.h"
#include "platform/reflect/FieldIssue.h"

namespace Platform {

class AudioClip final : public Asset {
public:
    static constexpr std::string_view TYPE_NAME = "AudioClip";
    static constexpr int SAMPLE_RATE = 44100;

    enum class Waveform { Sine, Square, Triangle, Noise };

    Waveform waveform = Waveform::Sine;
    // Hertz at the start and at the end of the clip.
    float frequency = 440.0f;
    float endFrequency = 440.0f;
    // Seconds.
    float duration = 0.2f;
    float attack = 0.01f;
    // Peak amplitude, 0 to 1.
    float volume = 0.5f;

    template <class V> void Visit(V& v) {
        v("waveform", waveform);
        v("frequency", frequency);
        v("endFrequency", endFrequency);
        v("duration", duration);
        v("attack", attack);
        v("volume", volume);
    }
    // Reports a duration not above 0, negative frequencies or attack, and a volume outside 0..1.
    void Validate(FieldIssues& issues);

    // Seconds of sound.
    float Length() const { return duration; }
    // The samples, made on the first call (the same noise each time: its generator has a fixed seed).
    const std::vector<float>& Samples() const;

private:
    mutable std::vector<float> samples_;
    mutable bool synthesised_ = false;
};

template <> struct EnumNames<AudioClip::Waveform> {
    static constexpr EnumEntry ENTRIES[] = {{0, "Sine"}, {1, "Square"}, {2, "Triangle"}, {3, "Noise"}};
};

} // namespace Platform

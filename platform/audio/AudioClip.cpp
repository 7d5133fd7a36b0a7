/*
 * Synthesises a short sound from a waveform, a pitch sweep and a volume envelope. Samples does the
 * work on its first call and returns the stored result afterwards, so the fields must be validated
 * and final before then; later changes to them are not heard.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "platform/reflect/FieldChecks.h"

namespace Platform {

namespace {

constexpr double TWO_PI = 6.283185307179586;
// Seconds of the fall to silence at the end of a clip, so that it does not click.
constexpr double RELEASE = 0.02;

// One value of the waveform at phase (in turns, 0 to 1).
float Wave(AudioClip::Waveform waveform, double phase, std::uint32_t& noise) {
    switch (waveform) {
    case AudioClip::Waveform::Sine:
        return static_cast<float>(std::sin(TWO_PI * phase));
    case AudioClip::Waveform::Square:
        return phase < 0.5 ? 1.0f : -1.0f;
    // Rises from -1 at phase 0 to 1 at phase 0.5, then falls back.
    case AudioClip::Waveform::Triangle:
        return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
    case AudioClip::Waveform::Noise:
        // xorshift32: white noise that is the same for every run.
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        return static_cast<float>(noise) / 2147483648.0f - 1.0f;
    }
    return 0.0f;
}

} // namespace

void AudioClip::Validate(FieldIssues& issues) {
    RequirePositive(duration, 0.2f, "duration", issues);
    // Checked before endFrequency, because that check is handed the value of frequency.
    RequireNotNegative(frequency, 440.0f, "frequency", issues);
    RequireNotNegative(endFrequency, frequency, "endFrequency", issues);
    RequireNotNegative(attack, 0.0f, "attack", issues);
    RequireWithin(volume, 0.0f, 1.0f, 0.5f, "volume", issues);
}

const std::vector<float>& AudioClip::Samples() const {
    if (synthesised_) {
        return samples_;
    }
    // A flag is used because a clip of zero length has an empty result that is also final.
    synthesised_ = true;
    const auto count = static_cast<std::size_t>(std::max(0.0, std::round(double(duration) * SAMPLE_RATE)));
    samples_.resize(count);
    double phase = 0.0;
    // The generator's state must not be zero, as xorshift would then stay at zero.
    std::uint32_t noise = 2463534242u;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        const double along = duration > 0.0f ? t / duration : 0.0;
        const double hertz = frequency + (endFrequency - frequency) * along;
        const double rise = attack > 0.0f ? std::min(1.0, t / attack) : 1.0;
        // Halfway through the release, 0.01 s before the end, the factor is 0.5.
        const double fall = std::clamp((double(duration) - t) / RELEASE, 0.0, 1.0);
        samples_[i] = static_cast<float>(volume * rise * fall) * Wave(waveform, phase, noise);
        // The phase is summed step by step, so a changing pitch causes no jumps in the wave;
        // dropping whole turns keeps it in the range Wave expects.
        phase += hertz / SAMPLE_RATE;
        phase -= std::floor(phase);
    }
    return samples_;
}

} // namespace Platform

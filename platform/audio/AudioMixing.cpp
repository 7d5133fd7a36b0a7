/*
 * Sums all voices before clipping and erases finished ones last; each survivor's position carries
 * its clip on into the next buffer.
 */
#include "platform/audio/AudioMixing.h"

#include <algorithm>

namespace Platform {

void MixVoices(std::span<float> out, std::vector<MixVoice>& voices) {
    std::fill(out.begin(), out.end(), 0.0f);
    for (MixVoice& voice : voices) {
        const std::vector<float>& samples = *voice.samples;
        for (std::size_t i = 0; i < out.size() && !samples.empty(); ++i) {
            if (voice.position >= samples.size()) {
                if (!voice.loop) {
                    break;
                }
                // Wraps within the buffer: 3 samples looped into 8 slots are read as 0 1 2 0 1 2 0
                // 1.
                voice.position = 0;
            }
            out[i] += samples[voice.position++] * voice.volume;
        }
    }
    for (float& sample : out) {
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
    std::erase_if(voices, [](const MixVoice& v) {
        return v.samples->empty() || (!v.loop && v.position >= v.samples->size());
    });
}

} // namespace Platform

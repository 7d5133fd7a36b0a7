// The mixing of the playing voices into one mono buffer, for audio devices: each voice adds its samples
// times its volume; the sum is clipped to -1..1. A voice that is not looping ends at the end of its clip.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Platform {

struct MixVoice {
    std::uint64_t id = 0;
    // The clip's samples; they outlive the voice (clips live for the whole process).
    const std::vector<float>* samples = nullptr;
    std::size_t position = 0;
    float volume = 1.0f;
    bool loop = false;
};

// Writes the next out.size() samples of the voices into out, moves each voice on, and drops the voices
// that have ended.
void MixVoices(std::span<float> out, std::vector<MixVoice>& voices);

} // namespace Platform

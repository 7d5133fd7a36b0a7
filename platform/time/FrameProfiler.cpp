/*
 * Measures frames and the sections within them, and reduces the samples to statistics. Add gathers
 * time in a section until EndFrame turns the sum into one sample, so several spans in a frame
 * count as one. Each section keeps as many samples as there are ended frames, which AddSection and
 * EndFrame maintain together. BeginFrame has to precede EndFrame, which measures from its start
 * time.
 */
#include "platform/time/FrameProfiler.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Platform {

namespace {

float Microseconds(FrameProfiler::Clock::duration span) {
    return std::chrono::duration<float, std::micro>(span).count();
}

// The nearest-rank percentile p (0 to 1) of values.
double Percentile(std::vector<float> values, double p) {
    if (values.empty()) {
        return 0.0;
    }
    // Five values at p 0.5 give 2.5, rounded up to rank 3, so index 2. The clamp keeps p 0 from
    // giving rank 0.
    const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size())));
    const std::size_t index = std::clamp<std::size_t>(rank, 1, values.size()) - 1;
    // Puts only the wanted element in its sorted place and reorders the others, which is why
    // values is a copy.
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

FrameProfiler::Spread SpreadOf(const std::vector<float>& values) {
    FrameProfiler::Spread s;
    if (values.empty()) {
        return s;
    }
    s.medianUs = Percentile(values, 0.5);
    s.p99Us = Percentile(values, 0.99);
    s.maxUs = *std::max_element(values.begin(), values.end());
    // The 0.0 start makes the sum run in double rather than float.
    s.meanUs = std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
    return s;
}

} // namespace

void FrameProfiler::BeginFrame() {
    frameStart_ = Clock::now();
}

void FrameProfiler::EndFrame() {
    frameUs_.push_back(Microseconds(Clock::now() - frameStart_));
    for (Section& section : sections_) {
        section.perFrameUs.push_back(Microseconds(section.inFrame));
        // Time added after this point counts toward the next frame.
        section.inFrame = Clock::duration::zero();
    }
}

// section must be an index returned by AddSection; it is not range-checked.
void FrameProfiler::Add(std::uint32_t section, Clock::duration span) {
    Section& s = sections_[section];
    s.inFrame += span;
    ++s.calls;
}

std::uint32_t FrameProfiler::AddSection(const void* key, Kind kind, std::string name) {
    const auto index = static_cast<std::uint32_t>(sections_.size());
    Section section;
    section.name = std::move(name);
    section.kind = kind;
    // The frames before this section's first span had none of it.
    section.perFrameUs.assign(frameUs_.size(), 0.0f);
    sections_.push_back(std::move(section));
    // An existing key keeps its old index, so call this only for a key not yet registered.
    byKey_.emplace(key, index);
    return index;
}

FrameProfiler::Summary FrameProfiler::Summarize() const {
    Summary summary;
    summary.frames = frameUs_.size();
    summary.frame = SpreadOf(frameUs_);
    for (const Section& s : sections_) {
        SectionSummary out;
        out.name = s.name;
        out.kind = s.kind;
        // Calls include spans of a frame that has not ended, while totalMs covers only ended
        // frames.
        out.calls = s.calls;
        out.framesRun = static_cast<std::uint64_t>(
            std::count_if(s.perFrameUs.begin(), s.perFrameUs.end(), [](float us) { return us > 0.0f; }));
        out.totalMs = std::accumulate(s.perFrameUs.begin(), s.perFrameUs.end(), 0.0) / 1000.0;
        out.perFrame = SpreadOf(s.perFrameUs);
        summary.sections.push_back(std::move(out));
    }
    return summary;
}

} // namespace Platform

// Wall-clock times of the parts of each frame, for `tavrilo run --profile`. The frame loop marks its
// phases, the master system each system's update and the game manager its saves; times add up per frame
// and section, and Summarize gives the median, 99th percentile and maximum over the frames. It is off
// unless handed to the services, and then every mark costs one null test. What it measures never feeds
// back into the game, so a profiled run traces like any other.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Platform {

class FrameProfiler {
public:
    using Clock = std::chrono::steady_clock;
    // A part of the frame loop, or one game system's update (timed inside the phase it runs in).
    enum class Kind { Phase, System };

    // Frame boundaries; spans marked between frames count towards the next one.
    void BeginFrame();
    void EndFrame();

    // The section for key (a name's characters, or the object being timed), created on first use with
    // the name nameOf() gives; the key must stay valid and mean the same thing for the profiler's life.
    template <class NameOf> std::uint32_t SectionFor(const void* key, Kind kind, NameOf&& nameOf) {
        const auto it = byKey_.find(key);
        return it != byKey_.end() ? it->second : AddSection(key, kind, std::string(nameOf()));
    }
    // Adds a span to a section's time in the current frame.
    void Add(std::uint32_t section, Clock::duration span);

    // Times the span of its own life into a section; does nothing without a profiler.
    class Scope {
    public:
        // name: a string that outlives the profiler (a literal).
        Scope(FrameProfiler* profiler, std::string_view name)
            : Scope(profiler, name.data(), Kind::Phase, [name] { return name; }) {}
        template <class NameOf>
        Scope(FrameProfiler* profiler, const void* key, Kind kind, NameOf&& nameOf) : profiler_(profiler) {
            if (profiler_ != nullptr) {
                section_ = profiler_->SectionFor(key, kind, nameOf);
                start_ = Clock::now();
            }
        }
        ~Scope() {
            if (profiler_ != nullptr) {
                profiler_->Add(section_, Clock::now() - start_);
            }
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        FrameProfiler* profiler_;
        std::uint32_t section_ = 0;
        Clock::time_point start_{};
    };

    // Microseconds per frame over the frames profiled (a frame a section did not run in counts as 0).
    struct Spread {
        double medianUs = 0.0;
        double p99Us = 0.0;
        double maxUs = 0.0;
        double meanUs = 0.0;
    };
    struct SectionSummary {
        std::string name;
        Kind kind = Kind::Phase;
        // Spans timed, and frames with at least one.
        std::uint64_t calls = 0;
        std::uint64_t framesRun = 0;
        double totalMs = 0.0;
        Spread perFrame;
    };
    struct Summary {
        std::uint64_t frames = 0;
        Spread frame;
        // In the order the sections were first timed.
        std::vector<SectionSummary> sections;
    };
    Summary Summarize() const;

private:
    struct Section {
        std::string name;
        Kind kind = Kind::Phase;
        std::uint64_t calls = 0;
        Clock::duration inFrame{};
        // Microseconds in each finished frame.
        std::vector<float> perFrameUs;
    };

    std::uint32_t AddSection(const void* key, Kind kind, std::string name);

    std::unordered_map<const void*, std::uint32_t> byKey_;
    std::vector<Section> sections_;
    std::vector<float> frameUs_;
    Clock::time_point frameStart_{};
};

} // namespace Platform

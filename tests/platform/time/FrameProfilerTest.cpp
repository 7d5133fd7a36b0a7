/*
 * Checks the profiler's statistics with hand-picked durations that can be worked out in advance,
 * then with a real clock. Samples are added between BeginFrame and EndFrame, and Summarize turns
 * the finished frames into one entry per section. A section counts as zero in a frame that did not
 * run it, so its per-frame figures spread over the whole run.
 */
#include "platform/time/FrameProfiler.h"

#include <chrono>

#include <gtest/gtest.h>

using Platform::FrameProfiler;
using std::chrono::microseconds;

namespace {

// The result points into summary.sections, so the summary must outlive it. An unknown name gives
// null, which the callers assert against before reading.
const FrameProfiler::SectionSummary* Find(const FrameProfiler::Summary& summary, std::string_view name) {
    for (const auto& s : summary.sections) {
        if (s.name == name) {
            return &s;
        }
    }
    return nullptr;
}

} // namespace

TEST(FrameProfiler, SpansAddUpPerFrameAndSectionAndFramesWithoutOneCountAsZero) {
    FrameProfiler profiler;
    const int system = 0;
    for (int frame = 1; frame <= 100; ++frame) {
        profiler.BeginFrame();
        const std::uint32_t physics =
            profiler.SectionFor("physics step", FrameProfiler::Kind::Phase, [] { return "physics step"; });
        // Two steps in most frames, none in every sixth.
        if (frame % 6 != 0) {
            profiler.Add(physics, microseconds(frame));
            profiler.Add(physics, microseconds(frame));
        }
        // A system first timed in frame 51.
        if (frame > 50) {
            // The system's address is the key here, while the lambda supplies the name that the
            // summary is searched by.
            profiler.Add(
                profiler.SectionFor(&system, FrameProfiler::Kind::System, [] { return "MoveSystem"; }),
                microseconds(3));
        }
        profiler.EndFrame();
    }
    const FrameProfiler::Summary summary = profiler.Summarize();
    EXPECT_EQ(summary.frames, 100u);
    ASSERT_EQ(summary.sections.size(), 2u);
    const auto* physics = Find(summary, "physics step");
    ASSERT_NE(physics, nullptr);
    EXPECT_EQ(physics->kind, FrameProfiler::Kind::Phase);
    // Of the 100 frames 16 are multiples of 6, which leaves 84 with two calls each.
    EXPECT_EQ(physics->calls, 168u);
    EXPECT_EQ(physics->framesRun, 84u);
    EXPECT_NEAR(physics->perFrame.maxUs, 200.0, 0.01);
    // Sorted with their zeros, the 100 frame sums end in 196, 198, 200, so the 99th is 198.
    EXPECT_NEAR(physics->perFrame.p99Us, 198.0, 0.01);
    const auto* move = Find(summary, "MoveSystem");
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->kind, FrameProfiler::Kind::System);
    EXPECT_EQ(move->framesRun, 50u);
    EXPECT_NEAR(move->totalMs, 0.15, 1e-6);
    // With 50 zeros and 50 threes the lower middle value is taken; averaging the two middle ones
    // would give 1.5.
    EXPECT_NEAR(move->perFrame.medianUs, 0.0, 1e-6) << "half the frames had none of it";
    EXPECT_NEAR(move->perFrame.meanUs, 1.5, 1e-6);
}

TEST(FrameProfiler, AScopeTimesItsLifeAndWithoutAProfilerDoesNothing) {
    { const FrameProfiler::Scope off(nullptr, "anything"); }
    FrameProfiler profiler;
    profiler.BeginFrame();
    {
        // The inner block ends the scope before EndFrame, so its time lies within the open frame
        // and cannot exceed it.
        const FrameProfiler::Scope timed(&profiler, "views");
        const auto until = FrameProfiler::Clock::now() + microseconds(200);
        while (FrameProfiler::Clock::now() < until) {
        }
    }
    profiler.EndFrame();
    const FrameProfiler::Summary summary = profiler.Summarize();
    ASSERT_EQ(summary.sections.size(), 1u);
    EXPECT_EQ(summary.sections[0].name, "views");
    EXPECT_GE(summary.sections[0].perFrame.maxUs, 200.0);
    EXPECT_GE(summary.frame.maxUs, summary.sections[0].perFrame.maxUs);
}

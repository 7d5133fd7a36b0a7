/*
 * Turns a profiler summary into indented JSON text. Sections are split by kind: systems are
 * gathered as pointers so that they can be sorted by cost, while the rest are converted at once
 * and keep the summary's order. Ordered JSON objects write their keys in the order they are added
 * here.
 */
#include "host/FrameProfileJson.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace Tavrilo::Host {

namespace {

using Platform::FrameProfiler;

nlohmann::ordered_json SpreadJson(const FrameProfiler::Spread& s) {
    return {{"medianUs", s.medianUs}, {"p99Us", s.p99Us}, {"maxUs", s.maxUs}, {"meanUs", s.meanUs}};
}

nlohmann::ordered_json SectionJson(const FrameProfiler::SectionSummary& s) {
    nlohmann::ordered_json j = {
        {"name", s.name}, {"calls", s.calls}, {"framesRun", s.framesRun}, {"totalMs", s.totalMs}};
    j["perFrame"] = SpreadJson(s.perFrame);
    return j;
}

} // namespace

std::string FrameProfileJson(const FrameProfiler::Summary& summary) {
    std::vector<const FrameProfiler::SectionSummary*> systems;
    nlohmann::ordered_json phases = nlohmann::ordered_json::array();
    for (const FrameProfiler::SectionSummary& s : summary.sections) {
        if (s.kind == FrameProfiler::Kind::System) {
            // Points into summary.sections, so nothing may change that list until the systems are
            // converted below.
            systems.push_back(&s);
        } else {
            phases.push_back(SectionJson(s));
        }
    }
    // Systems with equal totals, such as several at 0 ms, keep their order from the summary.
    std::stable_sort(systems.begin(), systems.end(),
                     [](const auto* a, const auto* b) { return a->totalMs > b->totalMs; });
    nlohmann::ordered_json systemsJson = nlohmann::ordered_json::array();
    for (const FrameProfiler::SectionSummary* s : systems) {
        systemsJson.push_back(SectionJson(*s));
    }
    nlohmann::ordered_json j;
    j["frames"] = summary.frames;
    j["frame"] = SpreadJson(summary.frame);
    j["phases"] = std::move(phases);
    j["systems"] = std::move(systemsJson);
    return j.dump(2);
}

} // namespace Tavrilo::Host

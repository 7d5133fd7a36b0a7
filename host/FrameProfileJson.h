// The frame-time profile of a run as JSON (`tavrilo run --profile FILE.json`): the per-frame totals, the
// frame loop's phases in frame order and the game systems slowest first, each with its microseconds per
// frame (median, 99th percentile, maximum, mean), calls, frames it ran in and total milliseconds. System
// times and the save are part of the phase they run in.
#pragma once

#include <string>

#include "platform/time/FrameProfiler.h"

namespace Tavrilo::Host {

std::string FrameProfileJson(const Platform::FrameProfiler::Summary& summary);

} // namespace Tavrilo::Host

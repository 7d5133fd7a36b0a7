// The trace of `--trace-events`: "<frame> <field name>" for every raised bus field, "<frame>
// vibrate=<durations>" for every request that reached the recording vibrator ("vibrate=40ms",
// "vibrate=0/60/50/60ms" for a pattern), "<frame> analytics:<event name>" for every event the analytics
// sink writes, and "<frame> autoplay:<step id>" for each step the autoplay bot begins. Headless runs and the
// window print the same lines for the same play.
#pragma once

#include <ostream>
#include <string_view>

#include "framework/event/RaiseMonitor.h"
#include "platform/device/RecordingVibration.h"

namespace Tavrilo {
class Runtime;
}

namespace Tavrilo::Host {
class GameHost;
}

namespace Tavrilo::App {

class TracePrinter {
public:
    TracePrinter(const Runtime& runtime, std::ostream& out) : runtime_(runtime), out_(out) {}
    TracePrinter(const TracePrinter&) = delete;
    TracePrinter& operator=(const TracePrinter&) = delete;

    // Prints the trace of the host's game from its next start on; the printer must outlive the host's
    // game or be stopped first.
    void Install(Host::GameHost& host);
    // Stops printing; the game's buses may outlive the printer.
    void Stop();
    // "<frame> autoplay:<step id>" as the autoplay bot begins a step of its route.
    void PrintAutoplayStep(std::string_view stepId);

private:
    void Print(std::string_view fieldName);
    void PrintVibration(const Platform::RecordingVibration::Request& request);
    void PrintAnalytics(std::string_view eventName);

    const Runtime& runtime_;
    std::ostream& out_;
    Host::GameHost* host_ = nullptr;
    bool printing_ = true;
};

} // namespace Tavrilo::App

#include "app/HeadlessRun.h"

#include <cmath>
#include <fstream>

#include "app/CheckContent.h"
#include "app/RunSummary.h"
#include "host/FrameProfileJson.h"
#include "host/GameHost.h"
#include "host/InputScript.h"
#include "host/ScriptedPointer.h"

namespace Tavrilo::App {

using Host::GameHost;
using Host::GameHostOptions;
using Host::InputScript;
using Host::InputScriptResult;
using Host::LoadInputScript;
using Host::ScriptedPointer;

namespace {

// Prints "<frame> <field name>" for every raised bus field, "<frame> vibrate=<durations>" for every request
// that reached the vibrator ("vibrate=40ms", "vibrate=0/60/50/60ms" for a pattern), and
// "<frame> analytics:<event name>" for every event the analytics sink writes.
class TracePrinter {
public:
    TracePrinter(const Runtime& runtime, std::ostream& out) : runtime_(runtime), out_(out) {}
    TracePrinter(const TracePrinter&) = delete;
    TracePrinter& operator=(const TracePrinter&) = delete;

    Kelbrin::RaiseMonitor::TraceObserver Observer() {
        return Kelbrin::RaiseMonitor::TraceObserver::Bind<&TracePrinter::Print>(this);
    }
    void PrintVibration(const Platform::RecordingVibration::Request& request) {
        if (printing_) {
            out_ << runtime_.FrameNumber() << " vibrate=" << request.Describe() << '\n';
        }
    }
    // Stops printing; the game's buses may outlive the printer.
    void Stop() { printing_ = false; }
    void PrintAnalytics(std::string_view eventName) {
        if (printing_) {
            out_ << runtime_.FrameNumber() << " analytics:" << eventName << '\n';
        }
    }

private:
    void Print(std::string_view fieldName) {
        if (printing_) {
            out_ << runtime_.FrameNumber() << ' ' << fieldName << '\n';
        }
    }

    const Runtime& runtime_;
    std::ostream& out_;
    bool printing_ = true;
};

} // namespace

long FramesToRun(const RunOptions& options) {
    if (options.frames) {
        return *options.frames;
    }
    if (options.seconds) {
        // The slack keeps 12 s at 1/60 s from rounding up to a 721st frame.
        return static_cast<long>(std::ceil(*options.seconds / options.frameTime - 1e-6));
    }
    return 0;
}

int RunHeadless(const RunOptions& options, std::ostream& out, std::ostream& err) {
    InputScript script;
    if (!options.inputFile.empty()) {
        InputScriptResult loaded = LoadInputScript(options.inputFile.string());
        if (!loaded.ok()) {
            err << loaded.error << '\n';
            return 2;
        }
        script = std::move(loaded.script);
    }
    GameHostOptions hostOptions;
    hostOptions.dataDir = options.dataDir;
    hostOptions.seed = options.seed;
    hostOptions.quality = options.quality;
    hostOptions.contentDir = options.contentDir.empty()
                                 ? ResolveContentDir(std::nullopt).value_or(std::filesystem::path())
                                 : options.contentDir;
    GameHost::OpenResult opened = GameHost::Open(hostOptions);
    if (!opened.host) {
        err << "tavrilo: " << opened.error << '\n';
        return 1;
    }
    GameHost& host = *opened.host;
    TracePrinter trace(host.runtime(), out);
    if (options.traceEvents) {
        host.process().raiseTrace = trace.Observer();
        host.analytics().onEvent = [&trace](std::string_view name) { trace.PrintAnalytics(name); };
        host.recordedVibration().onRequest = [&trace](const Platform::RecordingVibration::Request& request) {
            trace.PrintVibration(request);
        };
    }

    std::optional<ScriptedPointer> pointer;
    if (!script.events.empty()) {
        pointer.emplace(std::move(script), host.pointer());
        host.runtime().SetHooks(
            {[&pointer, &host] { pointer->Deliver(host.services().time->FrameClock()); }});
    }
    Platform::FrameProfiler profiler;
    if (!options.profileJson.empty()) {
        host.services().profiler = &profiler;
    }
    host.StartGame();
    const long frames = FramesToRun(options);
    for (long frame = 0; frame < frames; ++frame) {
        host.RunFrame(options.frameTime);
    }
    host.services().profiler = nullptr;
    trace.Stop();
    host.analytics().onEvent = nullptr;
    const RunSummary summary = SummarizeRun(host);
    // The end of the game scene, while the trace printer still exists for the bus that reports to it.
    host.runtime().Quit();

    if (!options.profileJson.empty()) {
        std::ofstream file(options.profileJson);
        file << Host::FrameProfileJson(profiler.Summarize()) << '\n';
        if (!file) {
            err << "tavrilo: could not write the profile to " << options.profileJson.string() << '\n';
            return 1;
        }
    }
    if (!options.summaryJson.empty()) {
        std::ofstream file(options.summaryJson);
        file << SummaryJson(summary) << '\n';
        if (!file) {
            err << "tavrilo: could not write the summary to " << options.summaryJson.string() << '\n';
            return 1;
        }
    }
    out << "frames " << summary.frames << ", game time " << summary.gameTime << " s, save "
        << summary.saveBytes << " bytes\n";
    return 0;
}

} // namespace Tavrilo::App

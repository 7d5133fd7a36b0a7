#include "app/HeadlessRun.h"

#include <charconv>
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

constexpr const char* USAGE =
    "tavrilo run --headless [--frames N | --seconds S] [--frame-time F] "
    "[--data-dir DIR] [--content-dir DIR] [--input FILE] [--trace-events] [--summary-json FILE] "
    "[--profile FILE]";

template <class T> bool ParseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// Prints "<frame> <field name>" for every raised bus field.
class TracePrinter {
public:
    TracePrinter(const Runtime& runtime, std::ostream& out) : runtime_(runtime), out_(out) {}
    TracePrinter(const TracePrinter&) = delete;
    TracePrinter& operator=(const TracePrinter&) = delete;

    Kelbrin::RaiseMonitor::TraceObserver Observer() {
        return Kelbrin::RaiseMonitor::TraceObserver::Bind<&TracePrinter::Print>(this);
    }
    // Stops printing; the game's buses may outlive the printer.
    void Stop() { printing_ = false; }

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

RunArguments ParseRunArguments(const std::vector<std::string>& args) {
    RunArguments result;
    RunOptions& o = result.options;
    auto fail = [&](std::string why) {
        result.error = std::move(why) + "\nusage: " + USAGE;
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--trace-events") {
            o.traceEvents = true;
        } else if (!hasValue) {
            return fail(arg == "--frames" || arg == "--seconds" || arg == "--frame-time" ||
                                arg == "--data-dir" || arg == "--content-dir" || arg == "--input" ||
                                arg == "--summary-json" || arg == "--profile"
                            ? arg + " needs a value"
                            : "unknown argument " + arg);
        } else if (arg == "--frames") {
            long frames = 0;
            if (!ParseNumber(args[++i], frames) || frames < 0) {
                return fail("--frames needs a whole number of frames, 0 or more");
            }
            o.frames = frames;
        } else if (arg == "--seconds") {
            double seconds = 0.0;
            if (!ParseNumber(args[++i], seconds) || !(seconds >= 0.0)) {
                return fail("--seconds needs a number of seconds, 0 or more");
            }
            o.seconds = seconds;
        } else if (arg == "--frame-time") {
            if (!ParseNumber(args[++i], o.frameTime) || !(o.frameTime > 0.0f) ||
                !std::isfinite(o.frameTime)) {
                return fail("--frame-time needs a number of seconds above 0");
            }
        } else if (arg == "--content-dir") {
            o.contentDir = args[++i];
        } else if (arg == "--data-dir") {
            o.dataDir = args[++i];
        } else if (arg == "--input") {
            o.inputFile = args[++i];
        } else if (arg == "--summary-json") {
            o.summaryJson = args[++i];
        } else if (arg == "--profile") {
            o.profileJson = args[++i];
        } else {
            return fail("unknown argument " + arg);
        }
    }
    if (o.frames && o.seconds) {
        return fail("give --frames or --seconds, not both");
    }
    if (!o.headless) {
        return fail("this build runs the game headless only: add --headless");
    }
    return result;
}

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
    hostOptions.contentDir = options.contentDir.empty()
                                 ? ResolveContentDir({}).value_or(std::filesystem::path())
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
    }

    std::optional<ScriptedPointer> pointer;
    if (!script.events.empty()) {
        pointer.emplace(std::move(script), host.pointer());
        host.runtime().SetHooks(
            {[&pointer, &host] { pointer->Deliver(host.services().time->FrameClock()); }, {}});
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

/*
 * Plays the game for a counted number of frames with no window and reports the outcome as text,
 * files and an exit code. RunHeadless opens a host, hooks the trace and then the script or bot to
 * it, starts the game, steps the frames that FramesToRun works out, and takes the summary before
 * quitting. The trace, pointer, bot, profiler and listener are locals that the host is given
 * access to, so they have to outlast the frames.
 */
#include "app/HeadlessRun.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "app/CheckContent.h"
#include "app/RunSummary.h"
#include "app/TracePrinter.h"
#include "host/AutoplayBot.h"
#include "host/FrameProfileJson.h"
#include "host/GameHost.h"
#include "host/InputScript.h"
#include "host/ScriptedPointer.h"
#include "platform/time/Time.h"

namespace Tavrilo::App {

using Host::GameHost;
using Host::GameHostOptions;
using Host::InputScript;
using Host::InputScriptResult;
using Host::LoadInputScript;
using Host::ScriptedPointer;

// With 0.5 s a frame only 1/3 s counts, so 2 s take 6 frames, not 4. For 0 s the ceiling is
// negative zero, which max turns into 0.
double FramesForSeconds(double seconds, float frameTime) {
    const double counted = std::min(frameTime, Platform::Time::MAXIMUM_DELTA_TIME);
    // The slack keeps 12 s at 1/60 s from rounding up to a 721st frame.
    return std::max(0.0, std::ceil(seconds / counted - 1e-6));
}

// A given frames wins over seconds, and with neither no frame is run. The limit keeps the cast to
// long in range when the caller skipped the parser's test.
long FramesToRun(const RunOptions& options) {
    if (options.frames) {
        return *options.frames;
    }
    if (options.seconds) {
        return static_cast<long>(
            std::min(FramesForSeconds(*options.seconds, options.frameTime), MAX_FRAMES_FOR_SECONDS));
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
    // When the search finds nothing the folder stays empty, and Open is left to deal with it.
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
        trace.Install(host);
    }

    std::optional<ScriptedPointer> pointer;
    // Tested before the move below takes the events out of script; without events no hook is set.
    if (!script.events.empty()) {
        pointer.emplace(std::move(script), host.pointer());
        host.runtime().SetHooks(
            {[&pointer, &host] { pointer->Deliver(host.services().time->FrameClock()); }});
    }
    std::optional<Host::AutoplayBot> bot;
    if (options.autoplay) {
        bot.emplace(Host::HubRoute(), host.services());
        if (options.traceEvents) {
            bot->onStep = [&trace](std::string_view stepId) { trace.PrintAutoplayStep(stepId); };
            bot->onGiveUp = [&trace](std::string_view note) { trace.PrintAutoplayStep(note); };
        }
        host.runtime().SetHooks({[&bot] { bot->Deliver(); }});
    }
    // The services hold a pointer to this local, so it is cleared after the last frame; Quit then
    // runs without it.
    Platform::FrameProfiler profiler;
    if (!options.profileJson.empty()) {
        host.services().profiler = &profiler;
    }
    EndedGames ended;
    host.process().onGameEnd = ended.Listener();
    host.StartGame();
    const long frames = FramesToRun(options);
    for (long frame = 0; frame < frames; ++frame) {
        host.RunFrame(options.frameTime);
    }
    host.services().profiler = nullptr;
    trace.Stop();
    // Taken before Quit, so it shows the state the last frame left.
    const RunSummary summary = SummarizeRun(host, ended);
    host.process().onGameEnd = nullptr;
    // The end of the game scene, while the trace printer still exists for the bus that reports to it.
    host.runtime().Quit();

    if (!options.profileJson.empty()) {
        std::ofstream file(options.profileJson);
        file << Host::FrameProfileJson(profiler.Summarize()) << '\n';
        // A file that did not open fails here too, as writing to it leaves the stream in error.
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

#include "app/PlayCommand.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#if TAVRILO_HAS_WINDOW
#include "app/CheckContent.h"
#include "app/PngWriter.h"
#include "host/GameHost.h"
#include "host/InputScript.h"
#include "host/ScriptedPointer.h"
#include "platform/gles/GlesRenderer.h"
#include "platform/input/PointerDevice.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/sdl/SdlWindow.h"
#endif

namespace Tavrilo::App {

using Host::GameHost;
using Host::GameHostOptions;
using Host::InputScript;
using Host::InputScriptResult;
using Host::LoadInputScript;
using Host::ScriptedPointer;

namespace {

constexpr int DEFAULT_SCREENSHOT_FRAMES = 30;

constexpr const char* PLAY_USAGE =
    "usage: tavrilo play [--screenshot FILE.png] [--frames N] [--input FILE] [--data-dir DIR]\n";

struct PlayOptions {
    std::optional<std::string> screenshot;
    int frames = DEFAULT_SCREENSHOT_FRAMES;
    // An input script played into the pointer beside the mouse.
    std::optional<std::string> inputFile;
    std::string dataDir;
};

std::optional<PlayOptions> ParseOptions(std::span<const std::string_view> args, std::ostream& err) {
    PlayOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--screenshot" && hasValue) {
            o.screenshot = std::string(args[++i]);
        } else if (args[i] == "--frames" && hasValue) {
            const std::string_view v = args[++i];
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), o.frames);
            if (ec != std::errc() || end != v.data() + v.size() || o.frames < 1) {
                err << "tavrilo play: --frames needs a whole number of at least 1, not '" << v << "'\n";
                return std::nullopt;
            }
        } else if (args[i] == "--input" && hasValue) {
            o.inputFile = std::string(args[++i]);
        } else if (args[i] == "--data-dir" && hasValue) {
            o.dataDir = std::string(args[++i]);
        } else {
            err << PLAY_USAGE;
            return std::nullopt;
        }
    }
    return o;
}

} // namespace

#if TAVRILO_HAS_WINDOW

namespace {

// Frame times above this are cut, as the game's clock does.
constexpr float MAXIMUM_DELTA_TIME = 1.0f / 3.0f;
constexpr float SCREENSHOT_STEP = 1.0f / 60.0f;

} // namespace

int Play(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    const std::optional<PlayOptions> options = ParseOptions(args, err);
    if (!options) {
        return 2;
    }
    InputScript script;
    if (options->inputFile) {
        InputScriptResult loaded = LoadInputScript(*options->inputFile);
        if (!loaded.ok()) {
            err << loaded.error << '\n';
            return 2;
        }
        script = std::move(loaded.script);
    }
    Platform::Log log;
    Platform::SdlWindow::Options windowOptions;
    windowOptions.hidden = options->screenshot.has_value();
    Platform::SdlWindow window(windowOptions, &log);
    if (!window.IsOpen() || (!options->screenshot && !window.IsOnDisplay())) {
        err << "tavrilo play: no display to open a window on. Without one, write a frame with\n"
               "  tavrilo play --screenshot out.png      (or under a virtual display: xvfb-run -a tavrilo "
               "play)\n"
               "or run the game without any window with `tavrilo run --headless`.\n";
        return 1;
    }
    GameHostOptions hostOptions;
    hostOptions.dataDir = options->dataDir;
    hostOptions.contentDir = ResolveContentDir({}).value_or(std::filesystem::path());
    GameHost::OpenResult opened = GameHost::Open(hostOptions);
    if (!opened.host) {
        err << "tavrilo play: " << opened.error << '\n';
        return 1;
    }
    GameHost& host = *opened.host;
    host.SetScreen(window.GetScreen());
    Platform::GlesRenderer renderer(window.GetScreen(), &log);
    window.onFocusChanged = [&host](bool focused) { host.runtime().SetFocus(focused); };
    ScriptedPointer scripted(std::move(script), host.pointer());
    host.runtime().SetHooks({[&] {
                                 window.PollEvents(host.pointer(), nullptr);
                                 scripted.Deliver(host.services().time->FrameClock());
                             },
                             {}});
    host.StartGame();

    int status = 0;
    for (int frame = 1; !window.QuitRequested(); ++frame) {
        const float real = std::min(window.TakeFrameTime(), MAXIMUM_DELTA_TIME);
        const float deltaTime = options->screenshot ? SCREENSHOT_STEP : real;
        if (Platform::Camera* camera = Platform::Camera::Main(host.scenes())) {
            camera->SetPixelSize(window.GetScreen().width, window.GetScreen().height);
        }
        host.RunFrame(deltaTime);
        renderer.RenderFrame(host.scenes());
        if (options->screenshot && frame >= options->frames) {
            int width = 0;
            int height = 0;
            const std::vector<unsigned char> pixels = renderer.ReadPixels(width, height);
            if (WritePng(*options->screenshot, width, height, pixels)) {
                out << "screenshot: " << *options->screenshot << " (" << width << " x " << height
                    << ", frame " << frame << ")\n";
            } else {
                err << "tavrilo play: cannot write the screenshot to " << *options->screenshot << "\n";
                status = 1;
            }
            break;
        }
        window.Present();
    }
    host.runtime().Quit();
    return status;
}

#else

int Play(std::span<const std::string_view> args, std::ostream& /*out*/, std::ostream& err) {
    if (!ParseOptions(args, err)) {
        return 2;
    }
    err << "tavrilo play: this build has no window (TAVRILO_WINDOW is off); use `tavrilo run --headless`.\n";
    return 1;
}

#endif

} // namespace Tavrilo::App

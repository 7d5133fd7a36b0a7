#include "app/PlayCommand.h"

#include <algorithm>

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

#if TAVRILO_HAS_WINDOW

using Host::GameHost;
using Host::GameHostOptions;
using Host::InputScript;
using Host::InputScriptResult;
using Host::LoadInputScript;
using Host::ScriptedPointer;

namespace {

// Frame times above this are cut, as the game's clock does.
constexpr float MAXIMUM_DELTA_TIME = 1.0f / 3.0f;
constexpr float SCREENSHOT_STEP = 1.0f / 60.0f;

} // namespace

int Play(const PlayOptions& options, std::ostream& out, std::ostream& err) {
    InputScript script;
    if (options.inputFile) {
        InputScriptResult loaded = LoadInputScript(*options.inputFile);
        if (!loaded.ok()) {
            err << loaded.error << '\n';
            return 2;
        }
        script = std::move(loaded.script);
    }
    Platform::Log log;
    Platform::SdlWindow::Options windowOptions;
    windowOptions.hidden = options.screenshot.has_value();
    Platform::SdlWindow window(windowOptions, &log);
    if (!window.IsOpen() || (!options.screenshot && !window.IsOnDisplay())) {
        err << "tavrilo play: no display to open a window on. Without one, write a frame with\n"
               "  tavrilo play --screenshot out.png      (or under a virtual display: xvfb-run -a tavrilo "
               "play)\n"
               "or run the game without any window with `tavrilo run --headless`.\n";
        return 1;
    }
    GameHostOptions hostOptions;
    hostOptions.dataDir = options.dataDir;
    hostOptions.seed = options.seed;
    hostOptions.contentDir = ResolveContentDir(std::nullopt).value_or(std::filesystem::path());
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
    }});
    host.StartGame();

    int status = 0;
    for (int frame = 1; !window.QuitRequested(); ++frame) {
        const float real = std::min(window.TakeFrameTime(), MAXIMUM_DELTA_TIME);
        const float deltaTime = options.screenshot ? SCREENSHOT_STEP : real;
        if (Platform::Camera* camera = Platform::Camera::Main(host.scenes())) {
            camera->SetPixelSize(window.GetScreen().width, window.GetScreen().height);
        }
        host.RunFrame(deltaTime);
        renderer.RenderFrame(host.scenes());
        if (options.screenshot && frame >= options.frames) {
            int width = 0;
            int height = 0;
            const std::vector<unsigned char> pixels = renderer.ReadPixels(width, height);
            if (WritePng(*options.screenshot, width, height, pixels)) {
                out << "screenshot: " << *options.screenshot << " (" << width << " x " << height << ", frame "
                    << frame << ")\n";
            } else {
                err << "tavrilo play: cannot write the screenshot to " << *options.screenshot << "\n";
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

int Play(const PlayOptions& /*options*/, std::ostream& /*out*/, std::ostream& err) {
    err << "tavrilo play: this build has no window (TAVRILO_WINDOW is off); use `tavrilo run --headless`.\n";
    return 1;
}

#endif

} // namespace Tavrilo::App

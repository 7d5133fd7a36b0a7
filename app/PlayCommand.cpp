#include "app/PlayCommand.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#if TAVRILO_HAS_WINDOW
#include "app/DemoScene.h"
#include "app/PngWriter.h"
#include "platform/gles/GlesRenderer.h"
#include "platform/input/PointerDevice.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/ViewSimulation.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/UiEventSystem.h"
#endif

namespace Tavrilo::App {

namespace {

constexpr int DEFAULT_SCREENSHOT_FRAMES = 30;

struct PlayOptions {
    std::optional<std::string> screenshot;
    int frames = DEFAULT_SCREENSHOT_FRAMES;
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
        } else {
            err << "usage: tavrilo play [--screenshot FILE.png] [--frames N]\n";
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

// One frame of the scene's own behaviours and views (the game runtime takes this over when it runs).
void StepScene(Platform::SceneManager& scenes, float deltaTime) {
    scenes.RunPendingStarts();
    scenes.UpdateBehaviours(deltaTime);
    scenes.FlushDestroyed();
    Platform::ViewSimulation::Step(scenes, deltaTime);
}

} // namespace

int Play(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    const std::optional<PlayOptions> options = ParseOptions(args, err);
    if (!options) {
        return 2;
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
    Platform::SceneManager scenes;
    Platform::Scene& scene = scenes.CreateScene("Demo");
    DemoScene demo;
    const DemoSprites sprites;
    BuildDemoWorld(scene, demo);
    BuildDemoUi(scene, sprites, demo);

    Platform::PointerDevice pointer;
    Platform::UiEventSystem ui(scenes, pointer, window.GetScreen());
    Platform::GlesRenderer renderer(window.GetScreen(), &log);
    window.onFocusChanged = [&scenes](bool focused) { scenes.BroadcastFocus(focused); };

    for (int frame = 1; !window.QuitRequested(); ++frame) {
        const float real = std::min(window.TakeFrameTime(), MAXIMUM_DELTA_TIME);
        const float deltaTime = options->screenshot ? SCREENSHOT_STEP : real;
        window.PollEvents(pointer, &ui);
        demo.camera->SetPixelSize(window.GetScreen().width, window.GetScreen().height);
        StepScene(scenes, deltaTime);
        renderer.RenderFrame(scenes);
        if (options->screenshot && frame >= options->frames) {
            int width = 0;
            int height = 0;
            const std::vector<unsigned char> pixels = renderer.ReadPixels(width, height);
            if (!WritePng(*options->screenshot, width, height, pixels)) {
                err << "tavrilo play: cannot write the screenshot to " << *options->screenshot << "\n";
                return 1;
            }
            out << "screenshot: " << *options->screenshot << " (" << width << " x " << height << ", frame "
                << frame << ")\n";
            return 0;
        }
        window.Present();
    }
    return 0;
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

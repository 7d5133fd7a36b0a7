// The game in a desktop window: the SDL window, the game host on the window's screen (its interface, pad
// and pointer in screen units scaled to the reference screen), the GLES renderer, the sound device (a
// visible window only), the mouse with an optional input script or the autoplay bot beside it feeding the
// pointer, and the rumble of a haptic device when there is one (none: the game does not vibrate). Closing the
// window is the app going to the background: the loss of focus reaches the game (which saves) in one last
// frame before the run ends. The pointer input may be recorded as an input script. Windowed builds only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/AutoplayBot.h"
#include "host/GameHost.h"
#include "host/InputRecorder.h"
#include "host/InputScript.h"
#include "host/ScriptedPointer.h"
#include "platform/gles/GlesRenderer.h"
#include "platform/log/Log.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlVibration.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/time/Random.h"

namespace Tavrilo::App {

class WindowedGame {
public:
    struct Options {
        Platform::SdlWindow::Options window;
        // The preference store's folder; empty: the user's data folder.
        std::filesystem::path dataDir;
        // The content folder; empty: the scenes built in code.
        std::filesystem::path contentDir;
        // Played into the pointer beside the mouse, in screen units.
        Host::InputScript script;
        bool echoLog = true;
        std::uint64_t seed = Platform::Random::DEFAULT_SEED;
        std::optional<int> quality;
        // Records the pointer input of the session (Recorded()).
        bool record = false;
        // The autoplay bot plays the finger beside the mouse.
        bool autoplay = false;
    };

    struct OpenResult {
        std::unique_ptr<WindowedGame> game;
        // Why the game could not start; empty on success.
        std::string error;
        // The window did not open, or opened on no display (only the offscreen driver was there).
        bool noDisplay = false;
    };
    // Opens the window and the host and requests the base scene; a visible window needs a display.
    static OpenResult Open(Options options);
    WindowedGame(const WindowedGame&) = delete;
    WindowedGame& operator=(const WindowedGame&) = delete;

    // Runs one frame of deltaTime seconds (its input step polls the window and the script) and draws it.
    void RunFrame(float deltaTime);
    // The frame drawn last, in physical pixels from the top row down.
    std::vector<unsigned char> ReadPixels(int& width, int& height) {
        return renderer_->ReadPixels(width, height);
    }
    void Present() { window_->Present(); }
    // Real seconds since the previous call (0 on the first).
    float TakeFrameTime() { return window_->TakeFrameTime(); }
    // The window was closed (or the system asked the app to quit).
    bool QuitRequested() const { return window_->QuitRequested(); }
    // Ends the run: after a close, one frame with no time passing delivers the loss of focus the close
    // reported; then every scene unloads.
    void Finish();

    Host::GameHost& host() { return *host_; }
    // The pointer input so far, when the options asked for a recording; else null.
    // The autoplay bot, when the options asked for it; else null.
    Host::AutoplayBot* Bot() { return bot_.get(); }
    const Host::InputScript* Recorded() const { return recorder_ ? &recorder_->Script() : nullptr; }
    Platform::SdlWindow& window() { return *window_; }

private:
    explicit WindowedGame(bool echoLog) : log_(echoLog) {}

    Platform::Log log_;
    std::unique_ptr<Platform::SdlWindow> window_;
    // Declared before the host, which vibrates it until the end.
    std::unique_ptr<Platform::SdlVibration> vibration_;
    // Outlives the host: the scenes' sound sources stop their voices as they go.
    std::unique_ptr<Platform::SdlAudio> audio_;
    std::unique_ptr<Host::GameHost> host_;
    std::unique_ptr<Platform::GlesRenderer> renderer_;
    std::unique_ptr<Host::ScriptedPointer> script_;
    std::unique_ptr<Host::InputRecorder> recorder_;
    std::unique_ptr<Host::AutoplayBot> bot_;
};

} // namespace Tavrilo::App

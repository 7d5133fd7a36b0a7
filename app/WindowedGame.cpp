/*
 * Builds the windowed game from its parts and drives it frame by frame. Open creates the window,
 * host, devices and renderer, connects them through callbacks and then starts the game; RunFrame
 * steps the host and draws the result. Finish ends the run and must come while the parts are still
 * alive.
 */
#include "app/WindowedGame.h"

namespace Tavrilo::App {

WindowedGame::OpenResult WindowedGame::Open(Options options) {
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<WindowedGame> game(new WindowedGame(options.echoLog));
    game->window_ = std::make_unique<Platform::SdlWindow>(options.window, &game->log_);
    // A hidden window may open without a display, a visible one may not.
    if (!game->window_->IsOpen() || (!options.window.hidden && !game->window_->IsOnDisplay())) {
        return {nullptr, "no display to open a window on", true};
    }
    Host::GameHostOptions hostOptions;
    hostOptions.dataDir = options.dataDir;
    hostOptions.contentDir = options.contentDir;
    hostOptions.seed = options.seed;
    hostOptions.quality = options.quality;
    hostOptions.echoLog = options.echoLog;
    Host::GameHost::OpenResult opened = Host::GameHost::Open(hostOptions);
    if (!opened.host) {
        return {nullptr, opened.error, false};
    }
    game->host_ = std::move(opened.host);
    Host::GameHost& host = *game->host_;
    Platform::SdlWindow& window = *game->window_;
    host.SetScreen(window.GetScreen());
    game->vibration_ = std::make_unique<Platform::SdlVibration>(&game->log_);
    Platform::SdlVibration& vibration = *game->vibration_;
    // Null tells the host that there is no haptic device.
    host.SetVibration(vibration.Available() ? &vibration : nullptr);
    // A hidden window draws for screenshots and tests, where nobody listens: its sound is only recorded.
    if (!options.window.hidden) {
        game->audio_ = std::make_unique<Platform::SdlAudio>(&game->log_);
        host.SetAudio(*game->audio_);
    }
    game->renderer_ = std::make_unique<Platform::GlesRenderer>(window.GetScreen(), &game->log_);
    window.onFocusChanged = [&host](bool focused) { host.runtime().SetFocus(focused); };
    if (options.record) {
        game->recorder_ = std::make_unique<Host::InputRecorder>(host.pointer(), *host.services().time);
    }
    game->script_ = std::make_unique<Host::ScriptedPointer>(std::move(options.script), host.pointer());
    Host::ScriptedPointer& script = *game->script_;
    if (options.autoplay) {
        game->bot_ = std::make_unique<Host::AutoplayBot>(Host::HubRoute(), host.services());
    }
    // Runs as the input step of each frame: window events first, then the script, then the bot.
    // The captured references stay valid when game is returned, because the parts live on the heap
    // and only their owner moves.
    host.runtime().SetHooks({[&host, &window, &script, &vibration, bot = game->bot_.get()] {
        window.PollEvents(host.pointer(), &host.ui());
        script.Deliver(host.services().time->FrameClock());
        if (bot != nullptr) {
            bot->Deliver();
        }
        vibration.Pump();
    }});
    // Comes last, so the game starts with its screen, devices and input hooks in place.
    host.StartGame();
    return {std::move(game), {}, false};
}

void WindowedGame::RunFrame(float deltaTime) {
    host_->RunFrame(deltaTime);
    // Drawn after the step, so the picture shows the state this frame produced.
    renderer_->RenderFrame(host_->scenes());
}

void WindowedGame::Finish() {
    if (window_->QuitRequested()) {
        // The event step of a frame of no time hands the game the focus change.
        host_->RunFrame(0.0f);
    }
    // Quit follows the extra frame, so the game can still react to the lost focus before its
    // scenes unload.
    host_->runtime().Quit();
}

} // namespace Tavrilo::App

// The desktop window on SDL2: a resizable window (portrait 540 x 960 by default) with an OpenGL ES 3
// context, its events turned into pointer input (mouse left button and cursor, or the first finger) in
// screen units (y flipped so that the origin is the bottom left, then scaled to the reference screen),
// keyboard text for the focused UI field, focus changes and the quit request, and the real time between
// frames. Closing the window is the app going to the background: the window reports the loss of focus
// (the game saves, as a phone does on leaving the foreground), then the quit.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/render/Screen.h"

struct SDL_Window;
union SDL_Event;

namespace Platform {

class Log;
class PointerDevice;
class UiEventSystem;

class SdlWindow {
public:
    struct Options {
        std::string title = "Tavrilo";
        int width = 540;
        int height = 960;
        // A hidden window still renders (screenshots, tests).
        bool hidden = false;
    };

    // Opens the window and makes its context current; check IsOpen (the log says why it failed).
    SdlWindow(const Options& options, Log* log);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool IsOpen() const { return window_ != nullptr; }
    // Whether the window reaches a screen; without a display SDL falls back to an offscreen driver that
    // still renders (screenshots work) but shows nothing.
    bool IsOnDisplay() const;
    // The screen scaled to the drawable's physical pixels, updated by PollEvents.
    const Screen& GetScreen() const { return screen_; }

    // Called from PollEvents on the main thread; a close request reports the loss of focus before the quit.
    std::function<void(bool hasFocus)> onFocusChanged;
    std::function<void()> onQuit;

    // Delivers every pending event: pointer events to pointer (and so to the game's actions and the UI),
    // text to ui when it is given; keyboard text is on while one of ui's fields has the focus.
    void PollEvents(PointerDevice& pointer, UiEventSystem* ui);
    bool QuitRequested() const { return quitRequested_; }
    // Shows the frame drawn since the last call.
    void Present();
    // Real seconds since the previous call (0 on the first).
    float TakeFrameTime();

private:
    void Handle(const SDL_Event& event, PointerDevice& pointer, UiEventSystem* ui);
    void ReportFocus(bool hasFocus, PointerDevice& pointer);
    void RefreshScreenSize();
    // A window coordinate (y down, in points) in screen units from the bottom left.
    Vec2 ScreenPoint(int x, int y) const;
    // A touch position (0 to 1 across and down) in screen units.
    Vec2 TouchPoint(float x, float y) const;

    Log* log_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    Screen screen_;
    int windowWidth_ = 1;
    int windowHeight_ = 1;
    bool quitRequested_ = false;
    unsigned long long lastCounter_ = 0;
};

} // namespace Platform

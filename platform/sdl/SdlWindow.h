// The desktop window on SDL2: a resizable window (portrait 540 x 960 by default) with an OpenGL ES 3
// context, its events turned into pointer input (mouse left button and cursor, or the first finger; y
// flipped so that the origin is the bottom-left pixel), keyboard text for the focused UI field, focus
// changes and the quit request, and the real time between frames.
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
    // The drawable's size in physical pixels, updated by PollEvents.
    const Screen& GetScreen() const { return screen_; }

    // Called from PollEvents on the main thread.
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
    void RefreshScreenSize();
    // A window coordinate (y down, in points) in drawable pixels from the bottom left.
    float PixelX(int x) const;
    float PixelY(int y) const;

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

/*
 * Opens a window with an OpenGL ES 3 context, passes SDL's events to the pointer device and the
 * UI, and shows and times frames. PollEvents drains the queue through Handle, which converts
 * positions with ScreenPoint or TouchPoint; both rely on the sizes that RefreshScreenSize reads at
 * the start and after each size change. A failed constructor leaves window_ null, and PollEvents,
 * Present and the destructor then do nothing.
 */
#include "platform/sdl/SdlWindow.h"

#include <algorithm>
#include <string_view>

#include <SDL.h>

#include "platform/input/PointerDevice.h"
#include "platform/log/Log.h"
#include "platform/ui/UiEventSystem.h"

namespace Platform {

SdlWindow::SdlWindow(const Options& options, Log* log) : log_(log) {
    // Touches are read as touches: no mouse events made up from them, and none the other way round.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (log_ != nullptr) {
            log_->Error(std::string("window: SDL cannot start video: ") + SDL_GetError());
        }
        return;
    }
    // SDL applies these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // The renderer marks in the stencil which pixels show the meshes that show through occluders.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // With high DPI allowed, the drawable can have more pixels than the window has units, which is
    // why the two sizes are kept apart.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (window_ != nullptr) {
        context_ = SDL_GL_CreateContext(window_);
    }
    // One test covers both failures, since no context is created without a window.
    if (context_ == nullptr) {
        if (log_ != nullptr) {
            log_->Error(std::string("window: no OpenGL ES 3 window: ") + SDL_GetError());
        }
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
            // A null window_ also tells the destructor that SDL has already been shut down here.
            window_ = nullptr;
        }
        SDL_Quit();
        return;
    }
    SDL_GL_MakeCurrent(window_, context_);
    // Asks for swaps in step with the display refresh, so that Present paces the frame loop where
    // the driver grants it.
    SDL_GL_SetSwapInterval(1);
    // Text input starts switched off; PollEvents turns it on once a field has the focus.
    SDL_StopTextInput();
    RefreshScreenSize();
}

// The context goes before its window. SDL_Quit ends all SDL subsystems, audio and haptics
// included, so objects using those must be destroyed earlier.
SdlWindow::~SdlWindow() {
    if (window_ == nullptr) {
        return;
    }
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

// SDL's offscreen and dummy drivers create windows that nobody can see.
bool SdlWindow::IsOnDisplay() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (window_ == nullptr || driver == nullptr) {
        return false;
    }
    const std::string_view name(driver);
    return name != "offscreen" && name != "dummy";
}

void SdlWindow::RefreshScreenSize() {
    SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
    int pixelWidth = 1;
    int pixelHeight = 1;
    SDL_GL_GetDrawableSize(window_, &pixelWidth, &pixelHeight);
    screen_ = Screen::ScaledToReference(pixelWidth, pixelHeight);
    // Keeps ScreenPoint from dividing by zero when a size is reported as 0.
    windowWidth_ = std::max(windowWidth_, 1);
    windowHeight_ = std::max(windowHeight_, 1);
}

// Scales window units to pixels and flips y, since SDL counts from the top and the screen from the
// bottom. In an 800 x 600 window with 1600 x 1200 pixels, (100, 50) becomes pixel (200, 1100).
Vec2 SdlWindow::ScreenPoint(int x, int y) const {
    const float sx = static_cast<float>(screen_.pixelWidth) / static_cast<float>(windowWidth_);
    const float sy = static_cast<float>(screen_.pixelHeight) / static_cast<float>(windowHeight_);
    return screen_.FromPixels(
        {static_cast<float>(x) * sx, static_cast<float>(screen_.pixelHeight) - static_cast<float>(y) * sy});
}

// SDL gives finger positions as fractions of the window, so the window size is not needed: (0.25,
// 0.1) on 1600 x 1200 pixels becomes (400, 1080).
Vec2 SdlWindow::TouchPoint(float x, float y) const {
    return screen_.FromPixels(
        {x * static_cast<float>(screen_.pixelWidth), (1.0f - y) * static_cast<float>(screen_.pixelHeight)});
}

void SdlWindow::PollEvents(PointerDevice& pointer, UiEventSystem* ui) {
    if (window_ == nullptr) {
        return;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Handle(event, pointer, ui);
    }
    // Keyboard text (the on-screen keyboard on a phone) only while a text field has the focus.
    const bool wantsText = ui != nullptr && ui->FocusedInput() != nullptr;
    // Calls SDL only when the wanted state differs, not on every frame.
    if (wantsText != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (wantsText) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
}

void SdlWindow::Handle(const SDL_Event& event, PointerDevice& pointer, UiEventSystem* ui) {
    switch (event.type) {
    case SDL_QUIT:
        // On the desktop, closing the window is leaving the foreground: the game saves on that.
        ReportFocus(false, pointer);
        quitRequested_ = true;
        if (onQuit) {
            onQuit();
        }
        break;
    case SDL_WINDOWEVENT:
        // SDL sends this event for size changes made by the user and by the program alike.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            RefreshScreenSize();
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                   event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            ReportFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED, pointer);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Mouse events that SDL derives from a touch are skipped, because the finger cases would
        // report the same touch a second time.
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
            const Vec2 p = ScreenPoint(event.button.x, event.button.y);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                pointer.Press(PointerDevice::MOUSE_ID, p);
            } else {
                pointer.Release(PointerDevice::MOUSE_ID, p);
            }
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            pointer.Move(PointerDevice::MOUSE_ID, ScreenPoint(event.motion.x, event.motion.y));
        }
        break;
    // A finger keeps its id from down to up, so the id links its three events and tells
    // simultaneous fingers apart.
    case SDL_FINGERDOWN:
        pointer.Press(static_cast<long long>(event.tfinger.fingerId),
                      TouchPoint(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERMOTION:
        pointer.Move(static_cast<long long>(event.tfinger.fingerId),
                     TouchPoint(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERUP:
        pointer.Release(static_cast<long long>(event.tfinger.fingerId),
                        TouchPoint(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_TEXTINPUT:
        if (ui != nullptr) {
            ui->TypeText(event.text.text);
        }
        break;
    case SDL_KEYDOWN:
        // Backspace produces no text event, so it is read as a key. SDL repeats key-down events
        // while a key is held, so holding it goes on deleting.
        if (ui != nullptr && event.key.keysym.sym == SDLK_BACKSPACE) {
            ui->Backspace();
        }
        break;
    default:
        break;
    }
}

// The press is cancelled before the callback, so a listener does not run with it still held.
void SdlWindow::ReportFocus(bool hasFocus, PointerDevice& pointer) {
    if (!hasFocus) {
        // The release of a press held while the focus goes will never arrive.
        pointer.CancelPress();
    }
    if (onFocusChanged) {
        onFocusChanged(hasFocus);
    }
}

void SdlWindow::Present() {
    if (window_ != nullptr) {
        SDL_GL_SwapWindow(window_);
    }
}

// Returns the seconds since the previous call, and 0 on the first, which has nothing to measure
// from. At 10,000,000 counts per second, a difference of 166,667 gives about 0.0167. The result
// has no upper limit, so a long stall comes back as one long frame.
float SdlWindow::TakeFrameTime() {
    const Uint64 now = SDL_GetPerformanceCounter();
    const Uint64 last = lastCounter_;
    lastCounter_ = now;
    if (last == 0) {
        return 0.0f;
    }
    return static_cast<float>(static_cast<double>(now - last) /
                              static_cast<double>(SDL_GetPerformanceFrequency()));
}

} // namespace Platform

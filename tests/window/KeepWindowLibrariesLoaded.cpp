// Keeps the libraries a window loads loaded for the whole test run. SDL loads the GL driver, the X11
// libraries and D-Bus when it starts and unloads them when it quits; their one-time allocations are then
// referenced from nowhere, and the leak checker reports them at exit with no name to suppress them by.
// Before any test, this opens a hidden window through each of the GL interfaces SDL may pick (GLX, and EGL,
// which it takes for some contexts) and marks every library then loaded as never to be unloaded, so those
// allocations stay reachable. What the system libraries still leak is suppressed by name in lsan.supp.
#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include "platform/log/Log.h"
#include "platform/sdl/SdlWindow.h"

namespace {

int Pin(dl_phdr_info* info, std::size_t /*size*/, void* /*data*/) {
    if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
        // NOLOAD: only a library that is loaded already; NODELETE: it is not unloaded again.
        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
    return 0;
}

class KeepWindowLibrariesLoaded final : public ::testing::Environment {
public:
    void SetUp() override {
        for (const char* forceEgl : {"0", "1"}) {
            SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, forceEgl);
            Platform::Log log(false);
            Platform::SdlWindow::Options options;
            options.hidden = true;
            const Platform::SdlWindow window(options, &log);
            dl_iterate_phdr(&Pin, nullptr);
        }
        SDL_ResetHint(SDL_HINT_VIDEO_X11_FORCE_EGL);
    }
};

[[maybe_unused]] ::testing::Environment* const KEEP_WINDOW_LIBRARIES_LOADED =
    ::testing::AddGlobalTestEnvironment(new KeepWindowLibrariesLoaded);

} // namespace

// Every platform service the game uses, handed over in one struct. The executable (or a test fixture)
// builds the backends and fills this in; reading it tells every dependency the game has. Null members are
// services this run does not have.
#pragma once

namespace Platform {

class Log;
class PointerDevice;
class SceneManager;
struct Screen;

struct Services {
    SceneManager* scenes = nullptr;
    Log* log = nullptr;
    // The primary pointer the game's input actions bind to (window events or a script feed it).
    PointerDevice* pointer = nullptr;
    // The drawable's size in pixels (the window's, or the portrait default headless).
    const Screen* screen = nullptr;
};

} // namespace Platform

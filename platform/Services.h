// Every platform service the game uses, handed over in one struct. The executable (or a test fixture)
// builds the backends and fills this in; reading it tells every dependency the game has. Null members are
// services this run does not have.
#pragma once

namespace Platform {

class Log;
class SceneManager;

struct Services {
    SceneManager* scenes = nullptr;
    Log* log = nullptr;
};

} // namespace Platform

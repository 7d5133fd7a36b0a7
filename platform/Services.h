// Every platform service the game uses, handed over in one struct. The executable (or a test fixture)
// builds the backends and fills this in; reading it tells every dependency the game has. Null members are
// services this run does not have.
#pragma once

namespace Platform {

class Log;
class NavigationWorld;
class PhysicsWorld;
class SceneManager;

struct Services {
    SceneManager* scenes = nullptr;
    Log* log = nullptr;
    // Attached to scenes (PhysicsWorld::Attach, NavigationWorld::Attach) so behaviours register there.
    PhysicsWorld* physics = nullptr;
    NavigationWorld* navigation = nullptr;
};

} // namespace Platform

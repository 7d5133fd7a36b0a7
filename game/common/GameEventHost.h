// What scene glue needs of the running game to reach its bus: the game manager implements it, so that
// invokers and other glue below the composition find the bus without knowing the manager.
#pragma once

namespace Kelbrin {
struct GameEvent;
}

namespace Tavrilo {

class GameEventHost {
public:
    // The bus of the running game, or null before start-up.
    virtual Kelbrin::GameEvent* HostedGameEvent() const = 0;

protected:
    ~GameEventHost() = default;
};

} // namespace Tavrilo

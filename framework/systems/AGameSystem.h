// The base of every game system and the update interfaces a system may implement. A system holds all
// behaviour of its feature; it talks to other systems only through the event bus.
#pragma once

namespace Tavrilo {
class GameData;
}

namespace Platform {
struct Services;
}

namespace Kelbrin {

class MasterSystem;
class EntityManager;
struct GameEvent;

class AGameSystem {
public:
    virtual ~AGameSystem() = default;

    // Set by the master system before SetupEvents runs.
    MasterSystem* masterSystem = nullptr;
    GameEvent* gameEvent = nullptr;
    EntityManager* entityManager = nullptr;
    // The platform services (scenes, log, time, random, ...), set with the three fields above.
    Platform::Services* services = nullptr;

    // The system's class name, for inspection and traces.
    virtual const char* Name() const = 0;

    // Subscribes handlers to bus fields and publishes the queries the system serves.
    virtual void SetupEvents() {}
    // Reads the system's part of the save document.
    virtual void Load(Tavrilo::GameData& /*gameData*/) {}
    // Writes the system's state back into the save document.
    virtual void Save(Tavrilo::GameData& /*gameData*/) {}
    // One-time work once all systems are loaded and the start-up entities are registered.
    virtual void StartGame() {}
    virtual void OnDestroy() {}
};

// Run once per frame with the scaled frame time.
class IUpdateSystem {
public:
    virtual ~IUpdateSystem() = default;
    virtual void OnUpdate(float deltaTime) = 0;
};

// Run once per physics step with the fixed step.
class IFixedUpdateSystem {
public:
    virtual ~IFixedUpdateSystem() = default;
    virtual void OnFixedUpdate(float deltaTime) = 0;
};

// Runs before the update systems, repeatedly within the frame until it reports finished.
class IPreUpdateSystem {
public:
    virtual ~IPreUpdateSystem() = default;
    virtual void StartPreUpdate() = 0;
    virtual void OnPreUpdate(float deltaTime) = 0;
    virtual bool IsFinishedPreUpdate() = 0;
};

// Runs after the update systems, repeatedly within the frame until it reports finished.
class IPostUpdateSystem {
public:
    virtual ~IPostUpdateSystem() = default;
    virtual void StarPostUpdate() = 0;
    virtual void OnPostUpdate(float deltaTime) = 0;
    virtual bool IsFinishedPostUpdate() = 0;
};

// Declared for completeness; the master loop does not drive it and no game system implements it.
class ILateUpdateSystem {
public:
    virtual ~ILateUpdateSystem() = default;
    virtual void OnLateUpdate(float deltaTime) = 0;
};

} // namespace Kelbrin

// Declares Name() for a system class.
#define KELBRIN_SYSTEM(Name_)                                                                                \
public:                                                                                                      \
    static constexpr const char* TYPE_NAME = #Name_;                                                         \
    const char* Name() const override {                                                                      \
        return TYPE_NAME;                                                                                    \
    }

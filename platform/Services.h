// Every platform service the game uses, handed over in one struct. The executable (or a test fixture)
// builds the backends and fills this in; reading it tells every dependency the game has. Null members are
// services this run does not have.
#pragma once

namespace Platform {

class Analytics;
class AnimationWorld;
class Attribution;
class AudioOutput;
class FrameProfiler;
class PoseInterpolation;
class Device;
class Log;
class NavigationWorld;
class PhysicsWorld;
class PointerDevice;
class PreferenceStore;
class Random;
class RoutineScheduler;
class SceneManager;
struct Screen;
class Time;
class UiEventSystem;
class Vibration;

struct Services {
    SceneManager* scenes = nullptr;
    Log* log = nullptr;
    // The clocks, the time scale and the frame-rate target.
    Time* time = nullptr;
    // The process-wide seeded random source.
    Random* random = nullptr;
    // Frame routines of behaviours; the frame loop ticks it after the updates.
    RoutineScheduler* routines = nullptr;
    // The preference store that holds the save document.
    PreferenceStore* prefs = nullptr;
    // Attached to scenes (PhysicsWorld::Attach, NavigationWorld::Attach) so behaviours register there.
    PhysicsWorld* physics = nullptr;
    NavigationWorld* navigation = nullptr;
    // The primary pointer the game's input actions bind to (window events or a script feed it).
    PointerDevice* pointer = nullptr;
    // The drawable's size in pixels (the window's, or the portrait default headless).
    const Screen* screen = nullptr;
    // Presses on the interface; tells whether a screen point lies over an interface element.
    const UiEventSystem* ui = nullptr;
    // Evaluates the animation controllers once per frame, after navigation.
    AnimationWorld* animation = nullptr;
    // Where sound goes: the window's audio device, or a recording sink.
    AudioOutput* audio = nullptr;
    // The analytics-events client and the install-attribution service.
    Analytics* analytics = nullptr;
    Attribution* attribution = nullptr;
    // Times the frame's phases and systems (`run --profile`); null: nothing is timed.
    FrameProfiler* profiler = nullptr;
    // The poses physics-driven objects are drawn at between the last two physics steps (windowed runs;
    // null: nothing is recorded and everything is drawn where it is).
    PoseInterpolation* poses = nullptr;
    // The vibrator; null on a desktop without a rumble device.
    Vibration* vibration = nullptr;
    // What the game reads about the device (the API level, the operating system, the quality level); null
    // reads as a desktop.
    Device* device = nullptr;
};

} // namespace Platform

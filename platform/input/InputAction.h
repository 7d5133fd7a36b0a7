// One input action bound to a control of the pointer: a button ("Tap", the primary pointer's press) or a
// 2D value (the primary pointer's screen position in pixels). Listeners are kept per phase and keyed by
// an owner, so an object can add its callbacks once and take all of them away again.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/math/Vec2.h"

namespace Platform {

class InputActionMap;

enum class InputPhase { Started, Performed, Canceled };

// What a callback receives: the phase and the action's value at that moment.
struct InputContext {
    InputPhase phase = InputPhase::Started;
    Vec2 value;
    // For a button: whether it is held.
    bool pressed = false;

    Vec2 ReadVec2() const { return value; }
};

class InputAction {
public:
    enum class Type { Button, Value };
    enum class Control { PointerPress, PointerPosition };
    using Callback = std::function<void(const InputContext&)>;

    InputAction(InputActionMap& map, std::string name, Type type, Control control);
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const { return name_; }
    Type GetType() const { return type_; }
    Control GetControl() const { return control_; }
    // Enabling or disabling one action switches its whole map: actions of a map share the device.
    void Enable();
    void Disable();
    bool Enabled() const;

    // Adds a callback for one phase under owner; an owner may add several.
    void AddListener(const void* owner, InputPhase phase, Callback callback);
    // Removes every callback owner added, in every phase.
    void RemoveListeners(const void* owner);
    bool HasListeners(const void* owner) const;

    // Calls the callbacks of the context's phase in the order they were added. The list is copied first, so
    // callbacks may add or remove listeners (the change applies from the next report).
    void Report(const InputContext& context) const;

private:
    struct Listener {
        const void* owner;
        InputPhase phase;
        Callback callback;
    };

    InputActionMap* map_;
    std::string name_;
    Type type_;
    Control control_;
    std::vector<Listener> listeners_;
};

} // namespace Platform
